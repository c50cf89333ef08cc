-- Tables of the warehouse database that the shipping module uses (SQL Server).

-- The programs of the suite; Versao is the version each module registered last.
IF OBJECT_ID('dbo.TbModulo', 'U') IS NULL
CREATE TABLE dbo.TbModulo (
    cdModulo INT NOT NULL PRIMARY KEY,
    nmModulo VARCHAR(255) NOT NULL,
    Versao VARCHAR(50) NULL
);
GO
