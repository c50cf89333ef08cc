-- Releases of outbound orders to the ERP: the module records each release, and the ERP
-- connector reads the pending ones and clears the flag. On SQL Server the suite's database may
-- already bring this table and its own release procedure.
CREATE TABLE tbSaidaIntegracaoERP (
    cdIntegracao BIGIDENTITY PRIMARY KEY,
    cdSaida BIGINT NOT NULL,
    DataHora DATETIME NOT NULL,
    Pendente INTEGER NOT NULL DEFAULT 1
);
