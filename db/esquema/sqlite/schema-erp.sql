-- The ERP connector finds the pending releases by this index.
CREATE INDEX IF NOT EXISTS ixIntegracaoERPPendente ON tbSaidaIntegracaoERP (Pendente, cdSaida);

-- The module inserts each release itself. A release names an existing order: the insert of an
-- unknown one is refused.
CREATE TRIGGER IF NOT EXISTS trIntegracaoERPSaidaExiste BEFORE INSERT ON tbSaidaIntegracaoERP
WHEN NEW.cdSaida IS NULL OR NOT EXISTS (SELECT 1 FROM tbSaida WHERE cdSaida = NEW.cdSaida)
BEGIN
    SELECT RAISE(ABORT, 'Saída não encontrada para integração com o ERP.');
END;
