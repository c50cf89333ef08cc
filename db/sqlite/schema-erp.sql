-- Releases of outbound orders to the ERP (SQLite): the module records each release, and the ERP
-- connector reads the pending ones and clears the flag.
CREATE TABLE IF NOT EXISTS tbSaidaIntegracaoERP (
    cdIntegracao INTEGER PRIMARY KEY AUTOINCREMENT,
    cdSaida BIGINT NOT NULL,
    DataHora TEXT NOT NULL,
    Pendente INTEGER NOT NULL DEFAULT 1
);
CREATE INDEX IF NOT EXISTS ixIntegracaoERPPendente ON tbSaidaIntegracaoERP (Pendente, cdSaida);

-- A release names an existing order: the insert of an unknown one is refused.
CREATE TRIGGER IF NOT EXISTS trIntegracaoERPSaidaExiste BEFORE INSERT ON tbSaidaIntegracaoERP
WHEN NEW.cdSaida IS NULL OR NOT EXISTS (SELECT 1 FROM tbSaida WHERE cdSaida = NEW.cdSaida)
BEGIN
    SELECT RAISE(ABORT, 'Saída não encontrada para integração com o ERP.');
END;
