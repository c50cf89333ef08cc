-- Releases of outbound orders to the ERP (SQL Server). The suite's database brings its own
-- spIntegrarSaidaComERP; this table is where a database without one records the releases.
IF OBJECT_ID('dbo.tbSaidaIntegracaoERP', 'U') IS NULL
CREATE TABLE dbo.tbSaidaIntegracaoERP (
    cdIntegracao BIGINT IDENTITY(1,1) PRIMARY KEY,
    cdSaida BIGINT NOT NULL,
    DataHora DATETIME NOT NULL,
    Pendente INT NOT NULL DEFAULT 1
);
GO
