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

IF OBJECT_ID('dbo.tbCaixaTipoStatus', 'U') IS NULL
CREATE TABLE dbo.tbCaixaTipoStatus (
    cdCaixaTipoStatus INT NOT NULL PRIMARY KEY,
    nmCaixaTipoStatus VARCHAR(255) NOT NULL
);
GO

IF OBJECT_ID('dbo.tbCaixaTipo', 'U') IS NULL
CREATE TABLE dbo.tbCaixaTipo (
    cdCaixaTipo INT NOT NULL PRIMARY KEY,
    cdCaixaTipoStatus INT NOT NULL REFERENCES dbo.tbCaixaTipoStatus (cdCaixaTipoStatus),
    nmCaixaTipo VARCHAR(255) NOT NULL,
    Altura INT NOT NULL DEFAULT 0,
    Largura INT NOT NULL DEFAULT 0,
    Comprimento INT NOT NULL DEFAULT 0,
    Volume BIGINT NOT NULL DEFAULT 0,
    Aproveitamento INT NOT NULL DEFAULT 100,
    Peso INT NOT NULL DEFAULT 0,
    Capacidade INT NOT NULL DEFAULT 0,
    qtLacre INT NOT NULL DEFAULT 0,
    vlUnitario NUMERIC(19, 2) NOT NULL DEFAULT 0,
    Rastrear INT NOT NULL DEFAULT 0
);
GO

IF OBJECT_ID('dbo.tbCaixaStatus', 'U') IS NULL
CREATE TABLE dbo.tbCaixaStatus (
    cdCaixaStatus INT NOT NULL PRIMARY KEY,
    nmCaixaStatus VARCHAR(255) NOT NULL
);
GO

IF OBJECT_ID('dbo.tbCaixaMotivoRetirada', 'U') IS NULL
CREATE TABLE dbo.tbCaixaMotivoRetirada (
    cdCaixaMotivoRetirada INT NOT NULL PRIMARY KEY,
    nmCaixaMotivoRetirada VARCHAR(255) NOT NULL UNIQUE
);
GO

IF OBJECT_ID('dbo.tbCaixa', 'U') IS NULL
CREATE TABLE dbo.tbCaixa (
    cdCaixa BIGINT NOT NULL PRIMARY KEY,
    cdCaixaTipo INT NOT NULL REFERENCES dbo.tbCaixaTipo (cdCaixaTipo),
    cdCaixaStatus INT NOT NULL REFERENCES dbo.tbCaixaStatus (cdCaixaStatus),
    cdCaixaMotivoRetirada INT REFERENCES dbo.tbCaixaMotivoRetirada (cdCaixaMotivoRetirada)
);
GO

IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'ixCaixaTipo')
CREATE INDEX ixCaixaTipo ON dbo.tbCaixa (cdCaixaTipo);
GO

IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'ixCaixaStatus')
CREATE INDEX ixCaixaStatus ON dbo.tbCaixa (cdCaixaStatus);
GO

IF OBJECT_ID('dbo.tbSaidaTipo', 'U') IS NULL
CREATE TABLE dbo.tbSaidaTipo (
    cdSaidaTipo INT NOT NULL PRIMARY KEY,
    nmSaidaTipo VARCHAR(255) NOT NULL
);
GO

IF OBJECT_ID('dbo.tbSaidaStatus', 'U') IS NULL
CREATE TABLE dbo.tbSaidaStatus (
    cdSaidaStatus INT NOT NULL PRIMARY KEY,
    nmSaidaStatus VARCHAR(255) NOT NULL
);
GO

IF OBJECT_ID('dbo.tbSaidaVolumeStatus', 'U') IS NULL
CREATE TABLE dbo.tbSaidaVolumeStatus (
    cdVolumeStatus INT NOT NULL PRIMARY KEY,
    nmVolumeStatus VARCHAR(255) NOT NULL
);
GO

IF OBJECT_ID('dbo.tbSaida', 'U') IS NULL
CREATE TABLE dbo.tbSaida (
    cdSaida BIGINT NOT NULL PRIMARY KEY,
    dtSaida DATETIME NOT NULL,
    nrDocumento VARCHAR(50),
    cdSaidaTipo INT NOT NULL REFERENCES dbo.tbSaidaTipo (cdSaidaTipo),
    cdSaidaStatus INT NOT NULL REFERENCES dbo.tbSaidaStatus (cdSaidaStatus),
    cdCliente INT NOT NULL,
    cdCarga INT,
    DataHoraProcessamento DATETIME
);
GO

IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'ixSaidaStatus')
CREATE INDEX ixSaidaStatus ON dbo.tbSaida (cdSaidaStatus, cdCliente);
GO

IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'ixSaidaCliente')
CREATE INDEX ixSaidaCliente ON dbo.tbSaida (cdCliente, cdSaidaStatus);
GO

IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'ixSaidaData')
CREATE INDEX ixSaidaData ON dbo.tbSaida (dtSaida);
GO

IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'ixSaidaCarga')
CREATE INDEX ixSaidaCarga ON dbo.tbSaida (cdCarga);
GO

IF OBJECT_ID('dbo.tbSaidaProduto', 'U') IS NULL
CREATE TABLE dbo.tbSaidaProduto (
    cdSaida BIGINT NOT NULL REFERENCES dbo.tbSaida (cdSaida),
    cdProduto BIGINT NOT NULL,
    qtSolicitada INT NOT NULL DEFAULT 0,
    qtEmbalagem INT NOT NULL DEFAULT 1,
    PRIMARY KEY (cdSaida, cdProduto)
);
GO

IF OBJECT_ID('dbo.tbSaidaVolume', 'U') IS NULL
CREATE TABLE dbo.tbSaidaVolume (
    cdVolume BIGINT NOT NULL PRIMARY KEY,
    cdSaida BIGINT NOT NULL REFERENCES dbo.tbSaida (cdSaida),
    nrVolume INT NOT NULL,
    cdCaixaTipo INT NOT NULL REFERENCES dbo.tbCaixaTipo (cdCaixaTipo),
    cdVolumeStatus INT NOT NULL REFERENCES dbo.tbSaidaVolumeStatus (cdVolumeStatus),
    cdCaixa BIGINT REFERENCES dbo.tbCaixa (cdCaixa)
);
GO

IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'ixVolumeSaidaNumero')
CREATE UNIQUE INDEX ixVolumeSaidaNumero ON dbo.tbSaidaVolume (cdSaida, nrVolume);
GO

IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'ixVolumeStatus')
CREATE INDEX ixVolumeStatus ON dbo.tbSaidaVolume (cdVolumeStatus, cdSaida);
GO

IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'ixVolumeCaixa')
CREATE INDEX ixVolumeCaixa ON dbo.tbSaidaVolume (cdCaixa);
GO

IF OBJECT_ID('dbo.tbSaidaVolumeProduto', 'U') IS NULL
CREATE TABLE dbo.tbSaidaVolumeProduto (
    cdVolume BIGINT NOT NULL REFERENCES dbo.tbSaidaVolume (cdVolume),
    cdProduto BIGINT NOT NULL,
    qtSolicitada INT NOT NULL DEFAULT 0,
    qtAtendida INT NOT NULL DEFAULT 0,
    qtEmbalagem INT NOT NULL DEFAULT 1,
    Separado INT NOT NULL DEFAULT 0,
    QtCorte INT NOT NULL DEFAULT 0,
    CdUsuario INT,
    DataHora DATETIME,
    PRIMARY KEY (cdVolume, cdProduto)
);
GO

IF OBJECT_ID('dbo.tbSaidaVolumeLote', 'U') IS NULL
CREATE TABLE dbo.tbSaidaVolumeLote (
    cdVolume BIGINT NOT NULL REFERENCES dbo.tbSaidaVolume (cdVolume),
    cdLote INT NOT NULL,
    cdEstoqueTipo INT NOT NULL,
    cdEndereco INT,
    qtSolicitada INT NOT NULL DEFAULT 0,
    qtAtendida INT NOT NULL DEFAULT 0
);
GO

IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'ixVolumeLote')
CREATE INDEX ixVolumeLote ON dbo.tbSaidaVolumeLote (cdVolume);
GO

IF OBJECT_ID('dbo.tbSaidaVolumeConferencia', 'U') IS NULL
CREATE TABLE dbo.tbSaidaVolumeConferencia (
    cdVolume BIGINT NOT NULL REFERENCES dbo.tbSaidaVolume (cdVolume),
    cdLote INT NOT NULL,
    cdEstoqueTipo INT NOT NULL,
    cdEndereco INT,
    qtSolicitada INT NOT NULL DEFAULT 0,
    qtConferida INT NOT NULL DEFAULT 0
);
GO

IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'ixVolumeConferencia')
CREATE INDEX ixVolumeConferencia ON dbo.tbSaidaVolumeConferencia (cdVolume);
GO

IF OBJECT_ID('dbo.tbSaidaVolumeHistorico', 'U') IS NULL
CREATE TABLE dbo.tbSaidaVolumeHistorico (
    cdVolume BIGINT NOT NULL REFERENCES dbo.tbSaidaVolume (cdVolume),
    cdVolumeStatus INT NOT NULL,
    cdUsuario INT NOT NULL,
    DataHora DATETIME NOT NULL,
    PRIMARY KEY (cdVolume, cdVolumeStatus, cdUsuario)
);
GO

IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'ixVolumeHistoricoStatus')
CREATE INDEX ixVolumeHistoricoStatus ON dbo.tbSaidaVolumeHistorico (cdVolumeStatus, DataHora);
GO

IF OBJECT_ID('dbo.tbSaidaVolumeLacre', 'U') IS NULL
CREATE TABLE dbo.tbSaidaVolumeLacre (
    cdVolume BIGINT NOT NULL REFERENCES dbo.tbSaidaVolume (cdVolume),
    nrLacre VARCHAR(50) NOT NULL
);
GO

IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'ixVolumeLacre')
CREATE INDEX ixVolumeLacre ON dbo.tbSaidaVolumeLacre (cdVolume);
GO
