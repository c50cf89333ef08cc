-- Products, locations and stock.
-- Products, lots and locations (maintained by the suite's other modules; read here).
CREATE TABLE tbFabricante (
    cdFabricante INTEGER NOT NULL PRIMARY KEY,
    nmFabricante VARCHAR(255) NOT NULL
);

CREATE TABLE tbProdutoControle (
    cdProdutoControle INTEGER NOT NULL PRIMARY KEY,
    nmProdutoControle VARCHAR(255) NOT NULL
);

CREATE TABLE tbEnderecoTipo (
    cdEnderecoTipo INTEGER NOT NULL PRIMARY KEY,
    nmEnderecoTipo VARCHAR(255) NOT NULL
);

CREATE TABLE tbEnderecoRua (
    cdEnderecoRua INTEGER NOT NULL PRIMARY KEY,
    nmEnderecoRua VARCHAR(255) NOT NULL
);

CREATE TABLE tbEnderecoSetor (
    cdEnderecoSetor INTEGER NOT NULL PRIMARY KEY,
    nmEnderecoSetor VARCHAR(255) NOT NULL,
    cdProdutoControle INTEGER NOT NULL REFERENCES tbProdutoControle (cdProdutoControle),
    ExigirLote INTEGER NOT NULL DEFAULT 0,
    SeparacaoConf INTEGER NOT NULL DEFAULT 0,
    ControlSNGPC INTEGER NOT NULL DEFAULT 0,
    BeepLoteSNGPC INTEGER NOT NULL DEFAULT 0
);

-- nmEndereco holds the location's digits; "99999999" stands for the waiting area.
CREATE TABLE tbEndereco (
    cdEndereco INTEGER NOT NULL PRIMARY KEY,
    nmEndereco VARCHAR(20) NOT NULL,
    cdEnderecoRua INTEGER NOT NULL REFERENCES tbEnderecoRua (cdEnderecoRua),
    cdEnderecoSetor INTEGER NOT NULL REFERENCES tbEnderecoSetor (cdEnderecoSetor),
    cdEnderecoTipo INTEGER NOT NULL REFERENCES tbEnderecoTipo (cdEnderecoTipo),
    Volume BIGINT NOT NULL DEFAULT 0,
    Status INTEGER NOT NULL DEFAULT 1
);
CREATE UNIQUE INDEX ixEnderecoNome ON tbEndereco (nmEndereco);
CREATE INDEX ixEnderecoSetor ON tbEndereco (cdEnderecoSetor, cdEnderecoTipo);

CREATE TABLE tbProduto (
    cdProduto BIGINT NOT NULL PRIMARY KEY,
    nmProduto VARCHAR(255) NOT NULL,
    Embalagem INTEGER NOT NULL DEFAULT 1,
    Altura INTEGER NOT NULL DEFAULT 0,
    Largura INTEGER NOT NULL DEFAULT 0,
    Comprimento INTEGER NOT NULL DEFAULT 0,
    Volume BIGINT NOT NULL DEFAULT 0,
    Peso BIGINT NOT NULL DEFAULT 0,
    Liquido INTEGER NOT NULL DEFAULT 0,
    EstoqueMinimo INTEGER NOT NULL DEFAULT 0,
    EstoqueMaximo INTEGER NOT NULL DEFAULT 0,
    ValidadeMinimaEntrada INTEGER NOT NULL DEFAULT 0,
    ValidadeMinimaSaida INTEGER NOT NULL DEFAULT 0,
    cdFabricante INTEGER NOT NULL REFERENCES tbFabricante (cdFabricante),
    cdProdutoControle INTEGER NOT NULL REFERENCES tbProdutoControle (cdProdutoControle),
    cdEndereco INTEGER REFERENCES tbEndereco (cdEndereco),
    ControlSNGPC INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX ixProdutoNome ON tbProduto (nmProduto);

-- Barcodes; qtEAN is how many units one scan stands for, Principal 0 for additional codes.
CREATE TABLE tbProdutoEAN (
    cdProduto BIGINT NOT NULL REFERENCES tbProduto (cdProduto),
    nmEAN VARCHAR(50) NOT NULL,
    qtEAN INTEGER NOT NULL DEFAULT 1,
    Principal INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (cdProduto, nmEAN)
);
CREATE INDEX ixProdutoEAN ON tbProdutoEAN (nmEAN);

CREATE TABLE tbLote (
    cdLote INTEGER NOT NULL PRIMARY KEY,
    cdProduto BIGINT NOT NULL REFERENCES tbProduto (cdProduto),
    nmLote VARCHAR(50) NOT NULL,
    dtFabricacao DATETIME,
    dtVencimento DATETIME
);
CREATE INDEX ixLoteProduto ON tbLote (cdProduto, nmLote);

-- Stock buckets, one table per kind of stock, and what moves between them.
CREATE TABLE tbEstoqueTipo (
    cdEstoqueTipo INTEGER NOT NULL PRIMARY KEY,
    nmEstoqueTipo VARCHAR(255) NOT NULL
);

CREATE TABLE tbEstoqueEspera (
    cdLote INTEGER NOT NULL PRIMARY KEY REFERENCES tbLote (cdLote),
    qtLote INTEGER NOT NULL,
    dtEntrada DATETIME
);

CREATE TABLE tbEstoqueCrossDocking (
    cdLote INTEGER NOT NULL PRIMARY KEY REFERENCES tbLote (cdLote),
    qtLote INTEGER NOT NULL
);

CREATE TABLE tbEstoqueSegregado (
    cdLote INTEGER NOT NULL REFERENCES tbLote (cdLote),
    cdSegregadoMotivo INTEGER NOT NULL,
    qtLote INTEGER NOT NULL,
    PRIMARY KEY (cdLote, cdSegregadoMotivo)
);

CREATE TABLE tbEstoqueProducao (
    cdEndereco INTEGER NOT NULL REFERENCES tbEndereco (cdEndereco),
    cdLote INTEGER NOT NULL REFERENCES tbLote (cdLote),
    qtLote INTEGER NOT NULL,
    DtEntrada DATETIME,
    PRIMARY KEY (cdEndereco, cdLote)
);
CREATE INDEX ixEstoqueProducaoLote ON tbEstoqueProducao (cdLote);

CREATE TABLE tbEstoqueExpedicao (
    cdLote INTEGER NOT NULL PRIMARY KEY REFERENCES tbLote (cdLote),
    qtLote INTEGER NOT NULL
);

CREATE TABLE tbEstoqueReservaMotivo (
    cdReservaMotivo INTEGER NOT NULL PRIMARY KEY,
    nmReservaMotivo VARCHAR(255) NOT NULL,
    BloqueiaEstoque INTEGER NOT NULL DEFAULT 1
);

-- Reason 1 reserves stock for an outbound volume: cdRegistro is the volume code.
CREATE TABLE tbEstoqueReserva (
    cdReserva IDENTITY PRIMARY KEY,
    cdUsuario INTEGER,
    cdEstoqueTipo INTEGER NOT NULL,
    cdEndereco INTEGER,
    cdLote INTEGER NOT NULL,
    cdReservaMotivo INTEGER NOT NULL REFERENCES tbEstoqueReservaMotivo (cdReservaMotivo),
    cdRegistro BIGINT NOT NULL,
    qtReservada INTEGER NOT NULL
);
CREATE INDEX ixReservaRegistro ON tbEstoqueReserva (cdRegistro, cdReservaMotivo);
CREATE INDEX ixReservaLote ON tbEstoqueReserva (cdLote, cdEstoqueTipo);

CREATE TABLE tbMovimentacaoTipo (
    cdMovimentacaoTipo INTEGER NOT NULL PRIMARY KEY,
    nmMovimentacaoTipo VARCHAR(255) NOT NULL
);

CREATE TABLE tbMovimentacao (
    cdMovimentacao IDENTITY PRIMARY KEY,
    cdUsuario INTEGER,
    cdLote INTEGER NOT NULL,
    cdEnderecoOrigem INTEGER,
    cdEnderecoDestino INTEGER,
    DataHora DATETIME NOT NULL,
    Origem VARCHAR(255),
    Destino VARCHAR(255),
    qtMovimentada INTEGER NOT NULL,
    qtFinalOrigem INTEGER NOT NULL DEFAULT 0,
    qtFinalDestino INTEGER NOT NULL DEFAULT 0,
    cdMovimentacaoTipo INTEGER NOT NULL,
    flgIntegracao INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX ixMovimentacaoLote ON tbMovimentacao (cdLote, DataHora);
