-- Carriers with their drivers and trucks, routes and customers (SQL Server).
-- Maintained by other modules of the suite; the shipping module reads them.

-- In the three status tables 1 is active and 2 inactive.
IF OBJECT_ID('dbo.tbTransportadoraStatus', 'U') IS NULL
CREATE TABLE dbo.tbTransportadoraStatus (
    cdTransportadoraStatus INT NOT NULL PRIMARY KEY,
    nmTransportadoraStatus VARCHAR(255) NOT NULL
);
GO

IF OBJECT_ID('dbo.tbTransportadora', 'U') IS NULL
CREATE TABLE dbo.tbTransportadora (
    cdTransportadora INT NOT NULL PRIMARY KEY,
    cdTransportadoraStatus INT NOT NULL REFERENCES dbo.tbTransportadoraStatus (cdTransportadoraStatus),
    nmTransportadora VARCHAR(255) NOT NULL
);
GO

IF OBJECT_ID('dbo.tbTransportadoraMotoristaStatus', 'U') IS NULL
CREATE TABLE dbo.tbTransportadoraMotoristaStatus (
    cdMotoristaStatus INT NOT NULL PRIMARY KEY,
    nmMotoristaStatus VARCHAR(255) NOT NULL
);
GO

-- CPF is kept as typed.
IF OBJECT_ID('dbo.tbTransportadoraMotorista', 'U') IS NULL
CREATE TABLE dbo.tbTransportadoraMotorista (
    cdMotorista INT NOT NULL PRIMARY KEY,
    cdMotoristaStatus INT NOT NULL REFERENCES dbo.tbTransportadoraMotoristaStatus (cdMotoristaStatus),
    cdTransportadora INT NOT NULL REFERENCES dbo.tbTransportadora (cdTransportadora),
    nmMotorista VARCHAR(255) NOT NULL,
    CPF VARCHAR(255) NULL
);
GO

IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'ixMotoristaTransportadora')
CREATE INDEX ixMotoristaTransportadora ON dbo.tbTransportadoraMotorista (cdTransportadora, cdMotoristaStatus);
GO

IF OBJECT_ID('dbo.tbTransportadoraMotoristaTelefone', 'U') IS NULL
CREATE TABLE dbo.tbTransportadoraMotoristaTelefone (
    cdMotorista INT NOT NULL REFERENCES dbo.tbTransportadoraMotorista (cdMotorista),
    Telefone VARCHAR(255) NOT NULL,
    Observacao VARCHAR(255) NULL
);
GO

IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'ixMotoristaTelefone')
CREATE INDEX ixMotoristaTelefone ON dbo.tbTransportadoraMotoristaTelefone (cdMotorista);
GO

IF OBJECT_ID('dbo.tbTransportadoraCaminhaoStatus', 'U') IS NULL
CREATE TABLE dbo.tbTransportadoraCaminhaoStatus (
    cdCaminhaoStatus INT NOT NULL PRIMARY KEY,
    nmCaminhaoStatus VARCHAR(255) NOT NULL
);
GO

-- The cargo box in centimetres, Volume = Altura x Largura x Comprimento in cubic centimetres,
-- Aproveitamento the usable share of it in percent, Capacidade in grams. Placa has 8 characters.
IF OBJECT_ID('dbo.tbTransportadoraCaminhao', 'U') IS NULL
CREATE TABLE dbo.tbTransportadoraCaminhao (
    cdCaminhao INT NOT NULL PRIMARY KEY,
    cdCaminhaoStatus INT NOT NULL REFERENCES dbo.tbTransportadoraCaminhaoStatus (cdCaminhaoStatus),
    cdTransportadora INT NOT NULL REFERENCES dbo.tbTransportadora (cdTransportadora),
    nmCaminhao VARCHAR(255) NOT NULL,
    Placa VARCHAR(255) NOT NULL,
    Altura FLOAT NOT NULL DEFAULT 0,
    Largura FLOAT NOT NULL DEFAULT 0,
    Comprimento FLOAT NOT NULL DEFAULT 0,
    Volume BIGINT NOT NULL DEFAULT 0,
    Aproveitamento INT NOT NULL DEFAULT 100,
    Capacidade BIGINT NOT NULL DEFAULT 0
);
GO

IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'ixCaminhaoTransportadora')
CREATE INDEX ixCaminhaoTransportadora ON dbo.tbTransportadoraCaminhao (cdTransportadora, cdCaminhaoStatus);
GO

-- Routes: 1 active, 2 inactive.
IF OBJECT_ID('dbo.tbRotaStatus', 'U') IS NULL
CREATE TABLE dbo.tbRotaStatus (
    cdRotaStatus INT NOT NULL PRIMARY KEY,
    nmRotaStatus VARCHAR(255) NOT NULL
);
GO

-- The box type the route's volumes travel in, and its default driver and truck (NULL for none).
IF OBJECT_ID('dbo.tbRota', 'U') IS NULL
CREATE TABLE dbo.tbRota (
    cdRota INT NOT NULL PRIMARY KEY,
    nmRota VARCHAR(255) NOT NULL,
    cdRotaStatus INT NOT NULL REFERENCES dbo.tbRotaStatus (cdRotaStatus),
    cdCaixaTipo INT NOT NULL REFERENCES dbo.tbCaixaTipo (cdCaixaTipo),
    cdMotorista INT NULL REFERENCES dbo.tbTransportadoraMotorista (cdMotorista),
    cdCaminhao INT NULL REFERENCES dbo.tbTransportadoraCaminhao (cdCaminhao)
);
GO

IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'ixRotaCaixaTipo')
CREATE INDEX ixRotaCaixaTipo ON dbo.tbRota (cdCaixaTipo, cdRotaStatus);
GO

-- cdRota NULL or 0: a customer without route, with OrdemRota 0. Otherwise OrdemRota is the
-- customer's place in the delivery sequence of its route.
IF OBJECT_ID('dbo.tbCliente', 'U') IS NULL
CREATE TABLE dbo.tbCliente (
    cdCliente INT NOT NULL PRIMARY KEY,
    nmCliente VARCHAR(255) NOT NULL,
    cdRota INT NULL,
    OrdemRota INT NOT NULL DEFAULT 0
);
GO

IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'ixClienteRota')
CREATE INDEX ixClienteRota ON dbo.tbCliente (cdRota, OrdemRota);
GO

IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'ixClienteNome')
CREATE INDEX ixClienteNome ON dbo.tbCliente (nmCliente);
GO
