-- Releases of outbound orders to the ERP (SQLite): the module records each release, and the ERP
-- connector reads the pending ones and clears the flag.
CREATE TABLE IF NOT EXISTS tbSaidaIntegracaoERP (
    cdIntegracao INTEGER PRIMARY KEY AUTOINCREMENT,
    cdSaida BIGINT NOT NULL,
    DataHora TEXT NOT NULL,
    Pendente INTEGER NOT NULL DEFAULT 1
);
CREATE INDEX IF NOT EXISTS ixIntegracaoERPPendente ON tbSaidaIntegracaoERP (Pendente, cdSaida);
