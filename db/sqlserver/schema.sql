-- Tables of the warehouse database that the shipping module uses, for SQL Server. Written by
-- "vexo-expedicao --gerar-esquema sqlserver DIR" from the description in db/esquema:
-- change the description, then write this file again. Tables and indexes already
-- present are left as they are.

-- Users and what they may do, the audit history, returnable boxes, outbound orders and their
-- volumes.

-- The programs of the suite; Versao is the version each module registered last.
IF OBJECT_ID('dbo.TbModulo', 'U') IS NULL
CREATE TABLE dbo.TbModulo (
    cdModulo INT NOT NULL PRIMARY KEY,
    nmModulo VARCHAR(255) NOT NULL,
    Versao VARCHAR(50) NULL
);
GO

-- Users, profiles and what they may open and use.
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
    Senha VARCHAR(255) NULL,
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
    vlParametro VARCHAR(255) NULL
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
    Observacao VARCHAR(255) NULL,
    Estacao VARCHAR(255) NULL,
    Modulo VARCHAR(255) NULL,
    Versao VARCHAR(255) NULL
);
GO

IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'ixHistoricoRegistro')
CREATE INDEX ixHistoricoRegistro ON dbo.tbHistorico (cdFuncao, cdRegistro, DataHora);
GO

-- Returnable boxes and their types.
IF OBJECT_ID('dbo.tbCaixaTipoStatus', 'U') IS NULL
CREATE TABLE dbo.tbCaixaTipoStatus (
    cdCaixaTipoStatus INT NOT NULL PRIMARY KEY,
    nmCaixaTipoStatus VARCHAR(255) NOT NULL
);
GO

-- Type 0 is the closed carton, type 1 the plastic returnable box; Volume is in cubic
-- centimetres and Peso (the tare) in grams.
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

-- cdCaixa is the number printed on the box label, chosen by the user.
IF OBJECT_ID('dbo.tbCaixa', 'U') IS NULL
CREATE TABLE dbo.tbCaixa (
    cdCaixa BIGINT NOT NULL PRIMARY KEY,
    cdCaixaTipo INT NOT NULL REFERENCES dbo.tbCaixaTipo (cdCaixaTipo),
    cdCaixaStatus INT NOT NULL REFERENCES dbo.tbCaixaStatus (cdCaixaStatus),
    cdCaixaMotivoRetirada INT NULL REFERENCES dbo.tbCaixaMotivoRetirada (cdCaixaMotivoRetirada)
);
GO

IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'ixCaixaTipo')
CREATE INDEX ixCaixaTipo ON dbo.tbCaixa (cdCaixaTipo);
GO

IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'ixCaixaStatus')
CREATE INDEX ixCaixaStatus ON dbo.tbCaixa (cdCaixaStatus);
GO

-- Outbound orders, their lines and their volumes.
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
    nrDocumento VARCHAR(50) NULL,
    cdSaidaTipo INT NOT NULL REFERENCES dbo.tbSaidaTipo (cdSaidaTipo),
    cdSaidaStatus INT NOT NULL REFERENCES dbo.tbSaidaStatus (cdSaidaStatus),
    cdCliente INT NOT NULL,
    cdCarga INT NULL,
    DataHoraProcessamento DATETIME NULL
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
    cdCaixa BIGINT NULL REFERENCES dbo.tbCaixa (cdCaixa)
);
GO

IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'ixVolumeSaidaNumero')
CREATE UNIQUE INDEX ixVolumeSaidaNumero ON dbo.tbSaidaVolume (cdSaida, nrVolume);
GO

IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'ixVolumeStatus')
CREATE INDEX ixVolumeStatus ON dbo.tbSaidaVolume (cdVolumeStatus, cdSaida);
GO

-- The volumes not yet gone with a truck, by order: the registration window's list counts them
-- order by order without sorting the warehouse's open volumes. A statement reaches it only with
-- this same condition in its WHERE.
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'ixVolumeAberto')
CREATE INDEX ixVolumeAberto ON dbo.tbSaidaVolume (cdSaida, cdVolumeStatus) WHERE cdVolumeStatus >= 1 AND cdVolumeStatus <= 7;
GO

IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'ixVolumeCaixa')
CREATE INDEX ixVolumeCaixa ON dbo.tbSaidaVolume (cdCaixa);
GO

-- The volumes still in the warehouse (up to loaded), by status: the checking monitor starts from
-- them. SQLite keeps no histogram, so a status range over the whole table looks to it like a good
-- part of the history; this index holds only the few it wants. A statement reaches it only with
-- this same condition in its WHERE.
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'ixVolumeNoArmazem')
CREATE INDEX ixVolumeNoArmazem ON dbo.tbSaidaVolume (cdVolumeStatus, cdSaida) WHERE cdVolumeStatus <= 8;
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
    CdUsuario INT NULL,
    DataHora DATETIME NULL,
    PRIMARY KEY (cdVolume, cdProduto)
);
GO

-- What is physically in a volume, by lot and by the stock bucket it was taken from.
IF OBJECT_ID('dbo.tbSaidaVolumeLote', 'U') IS NULL
CREATE TABLE dbo.tbSaidaVolumeLote (
    cdVolume BIGINT NOT NULL REFERENCES dbo.tbSaidaVolume (cdVolume),
    cdLote INT NOT NULL,
    cdEstoqueTipo INT NOT NULL,
    cdEndereco INT NULL,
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
    cdEndereco INT NULL,
    qtSolicitada INT NOT NULL DEFAULT 0,
    qtConferida INT NOT NULL DEFAULT 0
);
GO

IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'ixVolumeConferencia')
CREATE INDEX ixVolumeConferencia ON dbo.tbSaidaVolumeConferencia (cdVolume);
GO

-- One row per volume, status and user: a repeated registration only moves DataHora.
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

-- Releases of outbound orders to the ERP: the module records each release, and the ERP
-- connector reads the pending ones and clears the flag. On SQL Server the suite's database may
-- already bring this table and its own release procedure.
IF OBJECT_ID('dbo.tbSaidaIntegracaoERP', 'U') IS NULL
CREATE TABLE dbo.tbSaidaIntegracaoERP (
    cdIntegracao BIGINT IDENTITY(1,1) PRIMARY KEY,
    cdSaida BIGINT NOT NULL,
    DataHora DATETIME NOT NULL,
    Pendente INT NOT NULL DEFAULT 1
);
GO

-- The suite's database brings its own spIntegrarSaidaComERP, which is never altered here; a
-- database without one gets this one, which records each release in tbSaidaIntegracaoERP for
-- the ERP connector to read.
IF OBJECT_ID('dbo.spIntegrarSaidaComERP', 'P') IS NULL
EXEC(N'CREATE PROCEDURE dbo.spIntegrarSaidaComERP @pCdSaida BIGINT
AS
BEGIN
    SET NOCOUNT ON;
    IF NOT EXISTS (SELECT 1 FROM dbo.tbSaida WHERE cdSaida = @pCdSaida)
    BEGIN
        DECLARE @Mensagem NVARCHAR(200) = CONCAT(N''Saída '', @pCdSaida, N'' não encontrada para integração com o ERP.'');
        RAISERROR(@Mensagem, 16, 1);
        RETURN;
    END;
    INSERT INTO dbo.tbSaidaIntegracaoERP (cdSaida, DataHora, Pendente) VALUES (@pCdSaida, GETDATE(), 1);
END');
GO

-- Products, locations and stock.
-- Products, lots and locations (maintained by the suite's other modules; read here).
IF OBJECT_ID('dbo.tbFabricante', 'U') IS NULL
CREATE TABLE dbo.tbFabricante (
    cdFabricante INT NOT NULL PRIMARY KEY,
    nmFabricante VARCHAR(255) NOT NULL
);
GO

IF OBJECT_ID('dbo.tbProdutoControle', 'U') IS NULL
CREATE TABLE dbo.tbProdutoControle (
    cdProdutoControle INT NOT NULL PRIMARY KEY,
    nmProdutoControle VARCHAR(255) NOT NULL
);
GO

IF OBJECT_ID('dbo.tbEnderecoTipo', 'U') IS NULL
CREATE TABLE dbo.tbEnderecoTipo (
    cdEnderecoTipo INT NOT NULL PRIMARY KEY,
    nmEnderecoTipo VARCHAR(255) NOT NULL
);
GO

IF OBJECT_ID('dbo.tbEnderecoRua', 'U') IS NULL
CREATE TABLE dbo.tbEnderecoRua (
    cdEnderecoRua INT NOT NULL PRIMARY KEY,
    nmEnderecoRua VARCHAR(255) NOT NULL
);
GO

IF OBJECT_ID('dbo.tbEnderecoSetor', 'U') IS NULL
CREATE TABLE dbo.tbEnderecoSetor (
    cdEnderecoSetor INT NOT NULL PRIMARY KEY,
    nmEnderecoSetor VARCHAR(255) NOT NULL,
    cdProdutoControle INT NOT NULL REFERENCES dbo.tbProdutoControle (cdProdutoControle),
    ExigirLote INT NOT NULL DEFAULT 0,
    SeparacaoConf INT NOT NULL DEFAULT 0,
    ControlSNGPC INT NOT NULL DEFAULT 0,
    BeepLoteSNGPC INT NOT NULL DEFAULT 0
);
GO

-- nmEndereco holds the location's digits; "99999999" stands for the waiting area.
IF OBJECT_ID('dbo.tbEndereco', 'U') IS NULL
CREATE TABLE dbo.tbEndereco (
    cdEndereco INT NOT NULL PRIMARY KEY,
    nmEndereco VARCHAR(20) NOT NULL,
    cdEnderecoRua INT NOT NULL REFERENCES dbo.tbEnderecoRua (cdEnderecoRua),
    cdEnderecoSetor INT NOT NULL REFERENCES dbo.tbEnderecoSetor (cdEnderecoSetor),
    cdEnderecoTipo INT NOT NULL REFERENCES dbo.tbEnderecoTipo (cdEnderecoTipo),
    Volume BIGINT NOT NULL DEFAULT 0,
    Status INT NOT NULL DEFAULT 1
);
GO

IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'ixEnderecoNome')
CREATE UNIQUE INDEX ixEnderecoNome ON dbo.tbEndereco (nmEndereco);
GO

IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'ixEnderecoSetor')
CREATE INDEX ixEnderecoSetor ON dbo.tbEndereco (cdEnderecoSetor, cdEnderecoTipo);
GO

IF OBJECT_ID('dbo.tbProduto', 'U') IS NULL
CREATE TABLE dbo.tbProduto (
    cdProduto BIGINT NOT NULL PRIMARY KEY,
    nmProduto VARCHAR(255) NOT NULL,
    Embalagem INT NOT NULL DEFAULT 1,
    Altura INT NOT NULL DEFAULT 0,
    Largura INT NOT NULL DEFAULT 0,
    Comprimento INT NOT NULL DEFAULT 0,
    Volume BIGINT NOT NULL DEFAULT 0,
    Peso BIGINT NOT NULL DEFAULT 0,
    Liquido INT NOT NULL DEFAULT 0,
    EstoqueMinimo INT NOT NULL DEFAULT 0,
    EstoqueMaximo INT NOT NULL DEFAULT 0,
    ValidadeMinimaEntrada INT NOT NULL DEFAULT 0,
    ValidadeMinimaSaida INT NOT NULL DEFAULT 0,
    cdFabricante INT NOT NULL REFERENCES dbo.tbFabricante (cdFabricante),
    cdProdutoControle INT NOT NULL REFERENCES dbo.tbProdutoControle (cdProdutoControle),
    cdEndereco INT NULL REFERENCES dbo.tbEndereco (cdEndereco),
    ControlSNGPC INT NOT NULL DEFAULT 0
);
GO

IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'ixProdutoNome')
CREATE INDEX ixProdutoNome ON dbo.tbProduto (nmProduto);
GO

-- Barcodes; qtEAN is how many units one scan stands for, Principal 0 for additional codes.
IF OBJECT_ID('dbo.tbProdutoEAN', 'U') IS NULL
CREATE TABLE dbo.tbProdutoEAN (
    cdProduto BIGINT NOT NULL REFERENCES dbo.tbProduto (cdProduto),
    nmEAN VARCHAR(50) NOT NULL,
    qtEAN INT NOT NULL DEFAULT 1,
    Principal INT NOT NULL DEFAULT 0,
    PRIMARY KEY (cdProduto, nmEAN)
);
GO

IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'ixProdutoEAN')
CREATE INDEX ixProdutoEAN ON dbo.tbProdutoEAN (nmEAN);
GO

IF OBJECT_ID('dbo.tbLote', 'U') IS NULL
CREATE TABLE dbo.tbLote (
    cdLote INT NOT NULL PRIMARY KEY,
    cdProduto BIGINT NOT NULL REFERENCES dbo.tbProduto (cdProduto),
    nmLote VARCHAR(50) NOT NULL,
    dtFabricacao DATETIME NULL,
    dtVencimento DATETIME NULL
);
GO

IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'ixLoteProduto')
CREATE INDEX ixLoteProduto ON dbo.tbLote (cdProduto, nmLote);
GO

-- Stock buckets, one table per kind of stock, and what moves between them.
IF OBJECT_ID('dbo.tbEstoqueTipo', 'U') IS NULL
CREATE TABLE dbo.tbEstoqueTipo (
    cdEstoqueTipo INT NOT NULL PRIMARY KEY,
    nmEstoqueTipo VARCHAR(255) NOT NULL
);
GO

IF OBJECT_ID('dbo.tbEstoqueEspera', 'U') IS NULL
CREATE TABLE dbo.tbEstoqueEspera (
    cdLote INT NOT NULL PRIMARY KEY REFERENCES dbo.tbLote (cdLote),
    qtLote INT NOT NULL,
    dtEntrada DATETIME NULL
);
GO

IF OBJECT_ID('dbo.tbEstoqueCrossDocking', 'U') IS NULL
CREATE TABLE dbo.tbEstoqueCrossDocking (
    cdLote INT NOT NULL PRIMARY KEY REFERENCES dbo.tbLote (cdLote),
    qtLote INT NOT NULL
);
GO

IF OBJECT_ID('dbo.tbEstoqueSegregado', 'U') IS NULL
CREATE TABLE dbo.tbEstoqueSegregado (
    cdLote INT NOT NULL REFERENCES dbo.tbLote (cdLote),
    cdSegregadoMotivo INT NOT NULL,
    qtLote INT NOT NULL,
    PRIMARY KEY (cdLote, cdSegregadoMotivo)
);
GO

IF OBJECT_ID('dbo.tbEstoqueProducao', 'U') IS NULL
CREATE TABLE dbo.tbEstoqueProducao (
    cdEndereco INT NOT NULL REFERENCES dbo.tbEndereco (cdEndereco),
    cdLote INT NOT NULL REFERENCES dbo.tbLote (cdLote),
    qtLote INT NOT NULL,
    DtEntrada DATETIME NULL,
    PRIMARY KEY (cdEndereco, cdLote)
);
GO

IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'ixEstoqueProducaoLote')
CREATE INDEX ixEstoqueProducaoLote ON dbo.tbEstoqueProducao (cdLote);
GO

IF OBJECT_ID('dbo.tbEstoqueExpedicao', 'U') IS NULL
CREATE TABLE dbo.tbEstoqueExpedicao (
    cdLote INT NOT NULL PRIMARY KEY REFERENCES dbo.tbLote (cdLote),
    qtLote INT NOT NULL
);
GO

IF OBJECT_ID('dbo.tbEstoqueReservaMotivo', 'U') IS NULL
CREATE TABLE dbo.tbEstoqueReservaMotivo (
    cdReservaMotivo INT NOT NULL PRIMARY KEY,
    nmReservaMotivo VARCHAR(255) NOT NULL,
    BloqueiaEstoque INT NOT NULL DEFAULT 1
);
GO

-- Reason 1 reserves stock for an outbound volume: cdRegistro is the volume code.
IF OBJECT_ID('dbo.tbEstoqueReserva', 'U') IS NULL
CREATE TABLE dbo.tbEstoqueReserva (
    cdReserva INT IDENTITY(1,1) PRIMARY KEY,
    cdUsuario INT NULL,
    cdEstoqueTipo INT NOT NULL,
    cdEndereco INT NULL,
    cdLote INT NOT NULL,
    cdReservaMotivo INT NOT NULL REFERENCES dbo.tbEstoqueReservaMotivo (cdReservaMotivo),
    cdRegistro BIGINT NOT NULL,
    qtReservada INT NOT NULL
);
GO

IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'ixReservaRegistro')
CREATE INDEX ixReservaRegistro ON dbo.tbEstoqueReserva (cdRegistro, cdReservaMotivo);
GO

IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'ixReservaLote')
CREATE INDEX ixReservaLote ON dbo.tbEstoqueReserva (cdLote, cdEstoqueTipo);
GO

IF OBJECT_ID('dbo.tbMovimentacaoTipo', 'U') IS NULL
CREATE TABLE dbo.tbMovimentacaoTipo (
    cdMovimentacaoTipo INT NOT NULL PRIMARY KEY,
    nmMovimentacaoTipo VARCHAR(255) NOT NULL
);
GO

IF OBJECT_ID('dbo.tbMovimentacao', 'U') IS NULL
CREATE TABLE dbo.tbMovimentacao (
    cdMovimentacao INT IDENTITY(1,1) PRIMARY KEY,
    cdUsuario INT NULL,
    cdLote INT NOT NULL,
    cdEnderecoOrigem INT NULL,
    cdEnderecoDestino INT NULL,
    DataHora DATETIME NOT NULL,
    Origem VARCHAR(255) NULL,
    Destino VARCHAR(255) NULL,
    qtMovimentada INT NOT NULL,
    qtFinalOrigem INT NOT NULL DEFAULT 0,
    qtFinalDestino INT NOT NULL DEFAULT 0,
    cdMovimentacaoTipo INT NOT NULL,
    flgIntegracao INT NOT NULL DEFAULT 0
);
GO

IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'ixMovimentacaoLote')
CREATE INDEX ixMovimentacaoLote ON dbo.tbMovimentacao (cdLote, DataHora);
GO

-- The product view the module's statements join: the product with its names, picking location
-- and main barcode; the minimum shelf-life dates count from today.
CREATE OR ALTER VIEW dbo.vwProduto AS SELECT
    p.cdProduto, p.nmProduto, p.Embalagem, p.Altura, p.Largura, p.Comprimento, p.Volume, p.Peso, p.Liquido,
    p.EstoqueMinimo, p.EstoqueMaximo, p.ValidadeMinimaEntrada, DATEADD(day, p.ValidadeMinimaEntrada, CAST(CAST(GETDATE() AS date) AS datetime)) AS dtValidadeMinimaEntrada,
    p.ValidadeMinimaSaida, DATEADD(day, p.ValidadeMinimaSaida, CAST(CAST(GETDATE() AS date) AS datetime)) AS dtValidadeMinimaSaida, p.cdFabricante, f.nmFabricante,
    p.cdProdutoControle, c.nmProdutoControle, p.cdEndereco, e.nmEndereco, e.cdEnderecoSetor, s.nmEnderecoSetor,
    e.cdEnderecoRua, ean.nmEAN, p.ControlSNGPC, COALESCE(s.BeepLoteSNGPC, 0) AS BeepLoteSNGPC
FROM dbo.tbProduto p
JOIN dbo.tbFabricante f ON f.cdFabricante = p.cdFabricante
JOIN dbo.tbProdutoControle c ON c.cdProdutoControle = p.cdProdutoControle
LEFT JOIN dbo.tbEndereco e ON e.cdEndereco = p.cdEndereco
LEFT JOIN dbo.tbEnderecoSetor s ON s.cdEnderecoSetor = e.cdEnderecoSetor
LEFT JOIN dbo.tbProdutoEAN ean ON ean.cdProduto = p.cdProduto AND ean.Principal = 1;
GO

-- Carriers with their drivers and trucks, routes and customers.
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

-- Loads: one trip of one truck with one driver on one route. The four measures (truck usable
-- volume in cm³ and capacity in grams, the load's volume in cm³ and weight in grams) are NULL
-- until the loading ends, and then frozen.
IF OBJECT_ID('dbo.tbCargaStatus', 'U') IS NULL
CREATE TABLE dbo.tbCargaStatus (
    cdCargaStatus INT NOT NULL PRIMARY KEY,
    nmCargaStatus VARCHAR(255) NOT NULL
);
GO

IF OBJECT_ID('dbo.tbCarga', 'U') IS NULL
CREATE TABLE dbo.tbCarga (
    cdCarga INT NOT NULL PRIMARY KEY,
    cdCargaStatus INT NOT NULL REFERENCES dbo.tbCargaStatus (cdCargaStatus),
    cdRota INT NOT NULL REFERENCES dbo.tbRota (cdRota),
    cdMotorista INT NOT NULL REFERENCES dbo.tbTransportadoraMotorista (cdMotorista),
    cdCaminhao INT NOT NULL REFERENCES dbo.tbTransportadoraCaminhao (cdCaminhao),
    dtInicial DATETIME NOT NULL,
    dtFinal DATETIME NOT NULL,
    dtExpedicao DATETIME NULL,
    VolumeCaminhao BIGINT NULL,
    CapacidadeCaminhao BIGINT NULL,
    VolumeCarga BIGINT NULL,
    PesoCarga BIGINT NULL
);
GO

IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'ixCargaStatus')
CREATE INDEX ixCargaStatus ON dbo.tbCarga (cdCargaStatus, cdRota);
GO

IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'ixCargaRota')
CREATE INDEX ixCargaRota ON dbo.tbCarga (cdRota, dtInicial);
GO

-- The loads not yet gone (up to loaded), by route: the loading monitor starts from them, not from
-- the years of loads delivered. A statement reaches it only with this same condition in its WHERE.
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'ixCargaAberta')
CREATE INDEX ixCargaAberta ON dbo.tbCarga (cdRota, cdCargaStatus) WHERE cdCargaStatus <= 5;
GO

-- The filters ticked when the load was saved.
IF OBJECT_ID('dbo.tbCargaCliente', 'U') IS NULL
CREATE TABLE dbo.tbCargaCliente (
    cdCarga INT NOT NULL,
    cdCliente INT NOT NULL,
    PRIMARY KEY (cdCarga, cdCliente)
);
GO

IF OBJECT_ID('dbo.tbCargaSetor', 'U') IS NULL
CREATE TABLE dbo.tbCargaSetor (
    cdCarga INT NOT NULL,
    cdEnderecoSetor INT NOT NULL,
    PRIMARY KEY (cdCarga, cdEnderecoSetor)
);
GO

IF OBJECT_ID('dbo.tbCargaSaidaTipo', 'U') IS NULL
CREATE TABLE dbo.tbCargaSaidaTipo (
    cdCarga INT NOT NULL,
    cdSaidaTipo INT NOT NULL,
    PRIMARY KEY (cdCarga, cdSaidaTipo)
);
GO

-- Volumes checked or loaded one by one with a scanner (written by the handheld modules); a
-- volume is in at most one load's rows.
IF OBJECT_ID('dbo.tbCargaConferencia', 'U') IS NULL
CREATE TABLE dbo.tbCargaConferencia (
    cdCarga INT NOT NULL,
    cdVolume BIGINT NOT NULL PRIMARY KEY
);
GO

IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'ixCargaConferenciaCarga')
CREATE INDEX ixCargaConferenciaCarga ON dbo.tbCargaConferencia (cdCarga);
GO
