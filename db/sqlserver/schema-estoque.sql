-- Products, locations and stock (SQL Server).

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
    cdEndereco INT REFERENCES dbo.tbEndereco (cdEndereco),
    ControlSNGPC INT NOT NULL DEFAULT 0
);
GO

IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'ixProdutoNome')
CREATE INDEX ixProdutoNome ON dbo.tbProduto (nmProduto);
GO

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
    dtFabricacao DATETIME,
    dtVencimento DATETIME
);
GO

IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'ixLoteProduto')
CREATE INDEX ixLoteProduto ON dbo.tbLote (cdProduto, nmLote);
GO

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
    dtEntrada DATETIME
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
    DtEntrada DATETIME,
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

IF OBJECT_ID('dbo.tbEstoqueReserva', 'U') IS NULL
CREATE TABLE dbo.tbEstoqueReserva (
    cdReserva INT IDENTITY(1,1) PRIMARY KEY,
    cdUsuario INT,
    cdEstoqueTipo INT NOT NULL,
    cdEndereco INT,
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
    cdUsuario INT,
    cdLote INT NOT NULL,
    cdEnderecoOrigem INT,
    cdEnderecoDestino INT,
    DataHora DATETIME NOT NULL,
    Origem VARCHAR(255),
    Destino VARCHAR(255),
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
