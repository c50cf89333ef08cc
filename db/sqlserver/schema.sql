-- Tables of the warehouse database that the shipping module uses (SQL Server).

-- The programs of the suite; Versao is the version each module registered last.
IF OBJECT_ID('dbo.TbModulo', 'U') IS NULL
CREATE TABLE dbo.TbModulo (
    cdModulo INT NOT NULL PRIMARY KEY,
    nmModulo VARCHAR(255) NOT NULL,
    Versao VARCHAR(50) NULL
);
GO

IF OBJECT_ID('dbo.tbUsuarioStatus', 'U') IS NULL
CREATE TABLE dbo.tbUsuarioStatus (
    cdUsuarioStatus INT NOT NULL PRIMARY KEY,
    nmUsuarioStatus VARCHAR(255) NOT NULL
);
GO

IF OBJECT_ID('dbo.tbUsuarioPerfil', 'U') IS NULL
CREATE TABLE dbo.tbUsuarioPerfil (
    cdPerfil INT NOT NULL PRIMARY KEY,
    nmPerfil VARCHAR(255) NOT NULL
);
GO

-- Senha holds the password scrambled with the suite's key.
IF OBJECT_ID('dbo.tbUsuario', 'U') IS NULL
CREATE TABLE dbo.tbUsuario (
    cdUsuario INT NOT NULL PRIMARY KEY,
    cdPerfil INT NOT NULL REFERENCES dbo.tbUsuarioPerfil (cdPerfil),
    nmUsuario VARCHAR(255) NOT NULL,
    Senha VARCHAR(255),
    cdUsuarioStatus INT NOT NULL REFERENCES dbo.tbUsuarioStatus (cdUsuarioStatus)
);
GO

IF OBJECT_ID('dbo.tbFuncao', 'U') IS NULL
CREATE TABLE dbo.tbFuncao (
    cdFuncao INT NOT NULL PRIMARY KEY,
    nmFuncao VARCHAR(255) NOT NULL,
    Historico INT NOT NULL DEFAULT 0
);
GO

IF OBJECT_ID('dbo.tbUsuarioPerfilModulo', 'U') IS NULL
CREATE TABLE dbo.tbUsuarioPerfilModulo (
    cdPerfil INT NOT NULL REFERENCES dbo.tbUsuarioPerfil (cdPerfil),
    cdModulo INT NOT NULL REFERENCES dbo.TbModulo (cdModulo),
    PRIMARY KEY (cdPerfil, cdModulo)
);
GO

IF OBJECT_ID('dbo.tbUsuarioPerfilFuncao', 'U') IS NULL
CREATE TABLE dbo.tbUsuarioPerfilFuncao (
    cdPerfil INT NOT NULL REFERENCES dbo.tbUsuarioPerfil (cdPerfil),
    cdFuncao INT NOT NULL REFERENCES dbo.tbFuncao (cdFuncao),
    PRIMARY KEY (cdPerfil, cdFuncao)
);
GO

IF OBJECT_ID('dbo.tbUsuarioModulo', 'U') IS NULL
CREATE TABLE dbo.tbUsuarioModulo (
    cdUsuario INT NOT NULL REFERENCES dbo.tbUsuario (cdUsuario),
    cdModulo INT NOT NULL REFERENCES dbo.TbModulo (cdModulo),
    PRIMARY KEY (cdUsuario, cdModulo)
);
GO

IF OBJECT_ID('dbo.tbUsuarioFuncao', 'U') IS NULL
CREATE TABLE dbo.tbUsuarioFuncao (
    cdUsuario INT NOT NULL REFERENCES dbo.tbUsuario (cdUsuario),
    cdFuncao INT NOT NULL REFERENCES dbo.tbFuncao (cdFuncao),
    PRIMARY KEY (cdUsuario, cdFuncao)
);
GO

-- Installation-wide settings of the suite.
IF OBJECT_ID('dbo.tbParametro', 'U') IS NULL
CREATE TABLE dbo.tbParametro (
    cdParametro INT NOT NULL PRIMARY KEY,
    nmParametro VARCHAR(100) NOT NULL UNIQUE,
    vlParametro VARCHAR(255)
);
GO

-- The audit history: one row per change a user made.
IF OBJECT_ID('dbo.tbHistorico', 'U') IS NULL
CREATE TABLE dbo.tbHistorico (
    cdHistorico INT IDENTITY(1,1) PRIMARY KEY,
    cdUsuario INT NOT NULL,
    cdFuncao INT NOT NULL,
    cdRegistro BIGINT NOT NULL,
    DataHora DATETIME NOT NULL,
    Observacao VARCHAR(255),
    Estacao VARCHAR(255),
    Modulo VARCHAR(255),
    Versao VARCHAR(255)
);
GO

IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'ixHistoricoRegistro')
CREATE INDEX ixHistoricoRegistro ON dbo.tbHistorico (cdFuncao, cdRegistro, DataHora);
GO
