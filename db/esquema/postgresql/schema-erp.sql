-- The ERP connector finds the pending releases by this index.
CREATE INDEX IF NOT EXISTS ixIntegracaoERPPendente ON tbSaidaIntegracaoERP (Pendente, cdSaida);

-- The module calls this routine for each release. A function rather than a procedure, so that
-- the driver can prepare its call (SELECT) like any statement.
CREATE OR REPLACE FUNCTION spIntegrarSaidaComERP(pCdSaida BIGINT) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM tbSaida WHERE cdSaida = pCdSaida) THEN
        RAISE EXCEPTION 'Saída % não encontrada para integração com o ERP.', pCdSaida;
    END IF;
    INSERT INTO tbSaidaIntegracaoERP (cdSaida, DataHora, Pendente) VALUES (pCdSaida, LOCALTIMESTAMP, 1);
END
$$;
