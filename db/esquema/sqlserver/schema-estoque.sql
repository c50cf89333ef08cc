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
