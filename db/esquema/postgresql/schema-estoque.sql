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
