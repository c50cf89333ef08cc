-- Demo rows of a small warehouse (SQL Server).
INSERT INTO dbo.TbModulo (cdModulo, nmModulo, Versao) VALUES
    (1, 'Administração', '3.2.0.7'),
    (2, 'Recebimento', '3.1.4.2'),
    (3, 'Armazenagem', '3.0.9.1'),
    (4, 'Separação', '3.4.1.0'),
    (5, 'Conferência', '3.4.0.3'),
    (6, 'Inventário', '2.8.2.0'),
    (7, 'Etiquetas', '2.5.0.4'),
    (8, 'Expedição', NULL);
GO
