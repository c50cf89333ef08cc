-- Products, locations and stock (PostgreSQL).
-- Products, lots and locations (maintained by the suite's other modules; read here).
CREATE TABLE IF NOT EXISTS tbFabricante (
    cdFabricante INTEGER NOT NULL PRIMARY KEY,
    nmFabricante VARCHAR(255) NOT NULL
);

CREATE TABLE IF NOT EXISTS tbProdutoControle (
    cdProdutoControle INTEGER NOT NULL PRIMARY KEY,
    nmProdutoControle VARCHAR(255) NOT NULL
);

CREATE TABLE IF NOT EXISTS tbEnderecoTipo (
    cdEnderecoTipo INTEGER NOT NULL PRIMARY KEY,
    nmEnderecoTipo VARCHAR(255) NOT NULL
);

CREATE TABLE IF NOT EXISTS tbEnderecoRua (
    cdEnderecoRua INTEGER NOT NULL PRIMARY KEY,
    nmEnderecoRua VARCHAR(255) NOT NULL
);

CREATE TABLE IF NOT EXISTS tbEnderecoSetor (
    cdEnderecoSetor INTEGER NOT NULL PRIMARY KEY,
    nmEnderecoSetor VARCHAR(255) NOT NULL,
    cdProdutoControle INTEGER NOT NULL REFERENCES tbProdutoControle (cdProdutoControle),
    ExigirLote INTEGER NOT NULL DEFAULT 0,
    SeparacaoConf INTEGER NOT NULL DEFAULT 0,
    ControlSNGPC INTEGER NOT NULL DEFAULT 0,
    BeepLoteSNGPC INTEGER NOT NULL DEFAULT 0
);

-- nmEndereco holds the location's digits; "99999999" stands for the waiting area.
CREATE TABLE IF NOT EXISTS tbEndereco (
    cdEndereco INTEGER NOT NULL PRIMARY KEY,
    nmEndereco VARCHAR(20) NOT NULL,
    cdEnderecoRua INTEGER NOT NULL REFERENCES tbEnderecoRua (cdEnderecoRua),
    cdEnderecoSetor INTEGER NOT NULL REFERENCES tbEnderecoSetor (cdEnderecoSetor),
    cdEnderecoTipo INTEGER NOT NULL REFERENCES tbEnderecoTipo (cdEnderecoTipo),
    Volume BIGINT NOT NULL DEFAULT 0,
    Status INTEGER NOT NULL DEFAULT 1
);
CREATE UNIQUE INDEX IF NOT EXISTS ixEnderecoNome ON tbEndereco (nmEndereco);
CREATE INDEX IF NOT EXISTS ixEnderecoSetor ON tbEndereco (cdEnderecoSetor, cdEnderecoTipo);

CREATE TABLE IF NOT EXISTS tbProduto (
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
CREATE INDEX IF NOT EXISTS ixProdutoNome ON tbProduto (nmProduto);

-- Barcodes; qtEAN is how many units one scan stands for, Principal 0 for additional codes.
CREATE TABLE IF NOT EXISTS tbProdutoEAN (
    cdProduto BIGINT NOT NULL REFERENCES tbProduto (cdProduto),
    nmEAN VARCHAR(50) NOT NULL,
    qtEAN INTEGER NOT NULL DEFAULT 1,
    Principal INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (cdProduto, nmEAN)
);
CREATE INDEX IF NOT EXISTS ixProdutoEAN ON tbProdutoEAN (nmEAN);

CREATE TABLE IF NOT EXISTS tbLote (
    cdLote INTEGER NOT NULL PRIMARY KEY,
    cdProduto BIGINT NOT NULL REFERENCES tbProduto (cdProduto),
    nmLote VARCHAR(50) NOT NULL,
    dtFabricacao TIMESTAMP(3),
    dtVencimento TIMESTAMP(3)
);
CREATE INDEX IF NOT EXISTS ixLoteProduto ON tbLote (cdProduto, nmLote);

-- Stock buckets, one table per kind of stock, and what moves between them.
CREATE TABLE IF NOT EXISTS tbEstoqueTipo (
    cdEstoqueTipo INTEGER NOT NULL PRIMARY KEY,
    nmEstoqueTipo VARCHAR(255) NOT NULL
);

CREATE TABLE IF NOT EXISTS tbEstoqueEspera (
    cdLote INTEGER NOT NULL PRIMARY KEY REFERENCES tbLote (cdLote),
    qtLote INTEGER NOT NULL,
    dtEntrada TIMESTAMP(3)
);

CREATE TABLE IF NOT EXISTS tbEstoqueCrossDocking (
    cdLote INTEGER NOT NULL PRIMARY KEY REFERENCES tbLote (cdLote),
    qtLote INTEGER NOT NULL
);

CREATE TABLE IF NOT EXISTS tbEstoqueSegregado (
    cdLote INTEGER NOT NULL REFERENCES tbLote (cdLote),
    cdSegregadoMotivo INTEGER NOT NULL,
    qtLote INTEGER NOT NULL,
    PRIMARY KEY (cdLote, cdSegregadoMotivo)
);

CREATE TABLE IF NOT EXISTS tbEstoqueProducao (
    cdEndereco INTEGER NOT NULL REFERENCES tbEndereco (cdEndereco),
    cdLote INTEGER NOT NULL REFERENCES tbLote (cdLote),
    qtLote INTEGER NOT NULL,
    DtEntrada TIMESTAMP(3),
    PRIMARY KEY (cdEndereco, cdLote)
);
CREATE INDEX IF NOT EXISTS ixEstoqueProducaoLote ON tbEstoqueProducao (cdLote);

CREATE TABLE IF NOT EXISTS tbEstoqueExpedicao (
    cdLote INTEGER NOT NULL PRIMARY KEY REFERENCES tbLote (cdLote),
    qtLote INTEGER NOT NULL
);

CREATE TABLE IF NOT EXISTS tbEstoqueReservaMotivo (
    cdReservaMotivo INTEGER NOT NULL PRIMARY KEY,
    nmReservaMotivo VARCHAR(255) NOT NULL,
    BloqueiaEstoque INTEGER NOT NULL DEFAULT 1
);

-- Reason 1 reserves stock for an outbound volume: cdRegistro is the volume code.
CREATE TABLE IF NOT EXISTS tbEstoqueReserva (
    cdReserva INTEGER GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    cdUsuario INTEGER,
    cdEstoqueTipo INTEGER NOT NULL,
    cdEndereco INTEGER,
    cdLote INTEGER NOT NULL,
    cdReservaMotivo INTEGER NOT NULL REFERENCES tbEstoqueReservaMotivo (cdReservaMotivo),
    cdRegistro BIGINT NOT NULL,
    qtReservada INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS ixReservaRegistro ON tbEstoqueReserva (cdRegistro, cdReservaMotivo);
CREATE INDEX IF NOT EXISTS ixReservaLote ON tbEstoqueReserva (cdLote, cdEstoqueTipo);

CREATE TABLE IF NOT EXISTS tbMovimentacaoTipo (
    cdMovimentacaoTipo INTEGER NOT NULL PRIMARY KEY,
    nmMovimentacaoTipo VARCHAR(255) NOT NULL
);

CREATE TABLE IF NOT EXISTS tbMovimentacao (
    cdMovimentacao INTEGER GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    cdUsuario INTEGER,
    cdLote INTEGER NOT NULL,
    cdEnderecoOrigem INTEGER,
    cdEnderecoDestino INTEGER,
    DataHora TIMESTAMP(3) NOT NULL,
    Origem VARCHAR(255),
    Destino VARCHAR(255),
    qtMovimentada INTEGER NOT NULL,
    qtFinalOrigem INTEGER NOT NULL DEFAULT 0,
    qtFinalDestino INTEGER NOT NULL DEFAULT 0,
    cdMovimentacaoTipo INTEGER NOT NULL,
    flgIntegracao INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS ixMovimentacaoLote ON tbMovimentacao (cdLote, DataHora);

-- The product view the module's statements join: the product with its names, picking location
-- and main barcode; the minimum shelf-life dates count from today.
CREATE OR REPLACE VIEW vwProduto AS SELECT
    p.cdProduto, p.nmProduto, p.Embalagem, p.Altura, p.Largura, p.Comprimento, p.Volume, p.Peso, p.Liquido,
    p.EstoqueMinimo, p.EstoqueMaximo, p.ValidadeMinimaEntrada, CAST(CURRENT_DATE + p.ValidadeMinimaEntrada AS TIMESTAMP(3)) AS dtValidadeMinimaEntrada,
    p.ValidadeMinimaSaida, CAST(CURRENT_DATE + p.ValidadeMinimaSaida AS TIMESTAMP(3)) AS dtValidadeMinimaSaida, p.cdFabricante, f.nmFabricante,
    p.cdProdutoControle, c.nmProdutoControle, p.cdEndereco, e.nmEndereco, e.cdEnderecoSetor, s.nmEnderecoSetor,
    e.cdEnderecoRua, ean.nmEAN, p.ControlSNGPC, COALESCE(s.BeepLoteSNGPC, 0) AS BeepLoteSNGPC
FROM tbProduto p
JOIN tbFabricante f ON f.cdFabricante = p.cdFabricante
JOIN tbProdutoControle c ON c.cdProdutoControle = p.cdProdutoControle
LEFT JOIN tbEndereco e ON e.cdEndereco = p.cdEndereco
LEFT JOIN tbEnderecoSetor s ON s.cdEnderecoSetor = e.cdEnderecoSetor
LEFT JOIN tbProdutoEAN ean ON ean.cdProduto = p.cdProduto AND ean.Principal = 1;

-- Barcodes are compared without their leading zeros.
CREATE INDEX IF NOT EXISTS ixProdutoEANSemZeros ON tbProdutoEAN (ltrim(nmEAN, '0'));
