-- Demo rows of a small warehouse, in the SQL the three databases share: the program runs the
-- base file first, then the areas in name order. Dates and times are written
-- 'yyyy-MM-dd HH:mm:ss.zzz'; on SQL Server they travel in the ISO 8601 form, which every session
-- language reads the same way. Each INSERT stays within 1000 rows (SQL Server's limit).
INSERT INTO TbModulo (cdModulo, nmModulo, Versao) VALUES
    (1, 'Administração', '3.2.0.7'),
    (2, 'Recebimento', '3.1.4.2'),
    (3, 'Armazenagem', '3.0.9.1'),
    (4, 'Separação', '3.4.1.0'),
    (5, 'Conferência', '3.4.0.3'),
    (6, 'Inventário', '2.8.2.0'),
    (7, 'Etiquetas', '2.5.0.4'),
    (8, 'Expedição', NULL);

-- Users and permissions. The passwords are set by the demo creator, scrambled with the
-- key it writes into VexoWMS.ini.
INSERT INTO tbUsuarioStatus (cdUsuarioStatus, nmUsuarioStatus) VALUES
    (1, 'Ativo'),
    (2, 'Inativo');

INSERT INTO tbUsuarioPerfil (cdPerfil, nmPerfil) VALUES
    (0, 'Sistema'),
    (1, 'Administrador'),
    (2, 'Supervisor de Expedição'),
    (3, 'Operador de Expedição'),
    (4, 'Conferente');

INSERT INTO tbFuncao (cdFuncao, nmFuncao, Historico) VALUES
    (11, 'Configurar Estação', 0),
    (25, 'Cadastrar Caixa de Separação', 1),
    (26, 'Registrar Retorno da Caixa de Separação', 1),
    (27, 'Etiqueta de Identificação de Caixa', 0),
    (29, 'Gerar Carga', 1),
    (31, 'Registrar Volume na Expedição', 1),
    (32, 'Integrar Saída com ERP', 1),
    (33, 'Cancelar Volume', 1),
    (34, 'Cancelar Saída', 1),
    (35, 'Conferir Carga', 1),
    (36, 'Carregar Carga', 1),
    (37, 'Registrar Saída da Carga', 1),
    (38, 'Registrar Entrega da Carga', 1),
    (52, 'Salvar Carga acima da Capacidade', 1),
    (58, 'Excluir Saída', 1);

INSERT INTO tbUsuarioPerfilModulo (cdPerfil, cdModulo) VALUES
    (1, 1), (1, 2), (1, 3), (1, 4), (1, 5), (1, 6), (1, 7), (1, 8),
    (2, 8),
    (3, 8),
    (4, 5);

INSERT INTO tbUsuarioPerfilFuncao (cdPerfil, cdFuncao) VALUES
    (1, 11), (1, 25), (1, 26), (1, 27), (1, 29), (1, 31), (1, 32), (1, 33), (1, 34), (1, 35), (1, 36),
    (1, 37), (1, 38), (1, 52), (1, 58),
    (2, 25), (2, 26), (2, 27), (2, 29), (2, 31), (2, 32), (2, 33), (2, 34), (2, 35), (2, 36), (2, 37),
    (2, 38), (2, 52), (2, 58),
    (3, 25), (3, 26), (3, 27), (3, 31), (3, 35), (3, 36), (3, 37), (3, 38),
    (4, 35);

INSERT INTO tbUsuario (cdUsuario, cdPerfil, nmUsuario, Senha, cdUsuarioStatus) VALUES
    (1, 1, 'ADMINISTRADOR', NULL, 1),
    (2, 2, 'MARIA APARECIDA SOUZA', NULL, 1),
    (3, 3, 'JOAO PEREIRA', NULL, 1),
    (4, 3, 'PEDRO ALMEIDA', NULL, 2),
    (5, 4, 'ANA LIMA', NULL, 1),
    (6, 4, 'CARLOS SANTOS', NULL, 1);

-- Carlos is a checker who also works in the expedition: the module and one function of his own.
INSERT INTO tbUsuarioModulo (cdUsuario, cdModulo) VALUES (6, 8);
INSERT INTO tbUsuarioFuncao (cdUsuario, cdFuncao) VALUES (6, 31), (6, 35);

INSERT INTO tbParametro (cdParametro, nmParametro, vlParametro) VALUES
    (1, 'expHabilitarConferenciaManual', '1'),
    (2, 'expTipoConferencia', '0'),
    (3, 'expHabilitarRegistroEntregaManual', '1'),
    (4, 'endMascaraPicking', 'L.99.99.999;0;_'),
    (5, 'endMascaraPallet', 'L.99.99.99;0;_'),
    (6, 'saiExibirDadosCliente', '1');

-- Boxes: statuses, types, withdrawal reasons and the boxes themselves.
INSERT INTO tbCaixaTipoStatus (cdCaixaTipoStatus, nmCaixaTipoStatus) VALUES
    (1, 'Ativo'),
    (2, 'Inativo');
INSERT INTO tbCaixaStatus (cdCaixaStatus, nmCaixaStatus) VALUES
    (1, 'Disponível'),
    (2, 'Ocupada'),
    (3, 'Em Loja'),
    (4, 'Retirada'),
    (5, 'Em Trânsito');
INSERT INTO tbCaixaMotivoRetirada (cdCaixaMotivoRetirada, nmCaixaMotivoRetirada) VALUES
    (1, 'Quebrada'),
    (2, 'Extraviada'),
    (3, 'Descartada por higiene');
INSERT INTO tbCaixaTipo (cdCaixaTipo, cdCaixaTipoStatus, nmCaixaTipo, Altura, Largura, Comprimento, Volume, Aproveitamento, Peso, Capacidade, qtLacre, vlUnitario, Rastrear) VALUES
    (0, 1, 'Cxa Fechada', 0, 0, 0, 0, 100, 0, 0, 0, 0.00, 0),
    (1, 1, 'Cxa Plastica', 40, 30, 20, 24000, 85, 800, 25, 1, 38.50, 1),
    (2, 1, 'Cxa Plastica Grande', 60, 40, 30, 72000, 85, 1500, 40, 2, 64.90, 1),
    (3, 2, 'Cxa Isopor', 50, 35, 30, 52500, 90, 300, 20, 0, 22.00, 0);

-- Outbound orders and volumes in the states a shipping clerk meets.
INSERT INTO tbSaidaTipo (cdSaidaTipo, nmSaidaTipo) VALUES
    (1, 'Pedido'),
    (2, 'Cross-Docking');
INSERT INTO tbSaidaStatus (cdSaidaStatus, nmSaidaStatus) VALUES
    (1, 'Não Impressa'),
    (2, 'Impressa'),
    (3, 'Em Separação'),
    (4, 'Em Expedição'),
    (5, 'Finalizado'),
    (6, 'Cancelado');
INSERT INTO tbSaidaVolumeStatus (cdVolumeStatus, nmVolumeStatus) VALUES
    (1, 'Processado'),
    (2, 'Impresso'),
    (3, 'Em Separação'),
    (4, 'Separado'),
    (5, 'Em Conferência'),
    (6, 'Conferido'),
    (7, 'Em Expedição'),
    (8, 'Carregado'),
    (9, 'Em Trânsito'),
    (10, 'Entregue'),
    (11, 'Cancelado'),
    (101, 'Em Reconferência'),
    (102, 'Reconferido');
INSERT INTO tbCaixa (cdCaixa, cdCaixaTipo, cdCaixaStatus, cdCaixaMotivoRetirada) VALUES
    (1000001, 1, 2, NULL),
    (1000002, 2, 2, NULL),
    (1000003, 1, 2, NULL),
    (1000004, 1, 2, NULL),
    (1000005, 2, 2, NULL),
    (1000006, 1, 2, NULL),
    (1000007, 1, 2, NULL),
    (1000008, 2, 2, NULL),
    (1000009, 1, 2, NULL),
    (1000010, 1, 2, NULL),
    (1000011, 2, 2, NULL),
    (1000012, 1, 2, NULL),
    (1000013, 1, 2, NULL),
    (1000014, 2, 2, NULL),
    (1000015, 1, 2, NULL),
    (1000016, 1, 1, NULL),
    (1000017, 2, 2, NULL),
    (1000018, 1, 2, NULL),
    (1000019, 1, 2, NULL),
    (1000020, 2, 2, NULL),
    (1000021, 1, 2, NULL),
    (1000022, 1, 2, NULL),
    (1000023, 2, 2, NULL),
    (1000024, 1, 2, NULL),
    (1000025, 1, 2, NULL),
    (1000026, 2, 1, NULL),
    (1000027, 1, 1, NULL),
    (1000028, 1, 1, NULL),
    (1000029, 2, 1, NULL),
    (1000030, 1, 1, NULL),
    (1000031, 1, 1, NULL),
    (1000032, 2, 1, NULL),
    (1000033, 1, 1, NULL),
    (1000034, 1, 1, NULL),
    (1000035, 2, 1, NULL),
    (1000036, 1, 1, NULL),
    (1000037, 1, 1, NULL),
    (1000038, 2, 3, NULL),
    (1000039, 1, 3, NULL),
    (1000040, 1, 3, NULL),
    (1000041, 2, 3, NULL),
    (1000042, 1, 4, 1),
    (1000043, 1, 4, 2),
    (1000044, 2, 5, NULL),
    (1000045, 1, 5, NULL);
INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, cdCliente, cdCarga, DataHoraProcessamento) VALUES
    (100001, '2026-12-10 08:00:00.000', 'NF-480000', 1, 3, 1, NULL, '2026-12-10 08:00:00.000'),
    (100002, '2026-12-11 09:07:00.000', 'NF-480013', 1, 3, 2, NULL, '2026-12-11 09:07:00.000'),
    (100003, '2026-12-12 10:14:00.000', 'NF-480026', 1, 3, 3, NULL, '2026-12-12 10:14:00.000'),
    (100004, '2026-12-13 11:21:00.000', 'NF-480039', 2, 3, 4, NULL, '2026-12-13 11:21:00.000'),
    (100005, '2026-12-10 12:28:00.000', 'NF-480052', 1, 4, 5, NULL, '2026-12-10 12:28:00.000'),
    (100006, '2026-12-11 13:35:00.000', 'NF-480065', 1, 4, 6, NULL, '2026-12-11 13:35:00.000'),
    (100007, '2026-12-12 14:42:00.000', 'NF-480078', 1, 5, 7, NULL, '2026-12-12 14:42:00.000'),
    (100008, '2026-12-13 15:49:00.000', 'NF-480091', 1, 3, 8, NULL, '2026-12-13 15:49:00.000'),
    (100009, '2026-12-10 16:56:00.000', 'NF-480104', 2, 3, 9, NULL, '2026-12-10 16:56:00.000'),
    (100010, '2026-12-11 08:03:00.000', 'NF-480117', 1, 6, 10, NULL, '2026-12-11 08:03:00.000'),
    (100011, '2026-12-12 09:10:00.000', 'NF-480130', 1, 4, 11, NULL, '2026-12-12 09:10:00.000'),
    (100012, '2026-12-13 10:17:00.000', 'NF-480143', 1, 3, 12, NULL, '2026-12-13 10:17:00.000'),
    (100013, '2026-12-10 11:24:00.000', 'NF-480156', 1, 3, 1, NULL, '2026-12-10 11:24:00.000'),
    (100014, '2026-12-11 12:31:00.000', 'NF-480169', 2, 4, 2, 1, '2026-12-11 12:31:00.000'),
    (100015, '2026-12-12 13:38:00.000', 'NF-480182', 1, 3, 3, NULL, '2026-12-12 13:38:00.000'),
    (100016, '2026-12-13 14:45:00.000', 'NF-480195', 1, 3, 4, NULL, '2026-12-13 14:45:00.000');
INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) VALUES
    (5000001, 100001, 1, 1, 6, 1000001),
    (5000002, 100001, 2, 0, 6, NULL),
    (5000003, 100001, 3, 1, 6, 1000002),
    (5000004, 100002, 1, 1, 6, 1000003),
    (5000005, 100002, 2, 0, 6, NULL),
    (5000006, 100003, 1, 1, 6, 1000004),
    (5000007, 100003, 2, 0, 6, NULL),
    (5000008, 100003, 3, 1, 6, 1000005),
    (5000009, 100003, 4, 0, 6, NULL),
    (5000010, 100004, 1, 1, 7, 1000006),
    (5000011, 100004, 2, 0, 6, NULL),
    (5000012, 100004, 3, 1, 6, 1000007),
    (5000013, 100005, 1, 1, 7, 1000008),
    (5000014, 100005, 2, 0, 7, NULL),
    (5000015, 100005, 3, 1, 7, 1000009),
    (5000016, 100006, 1, 1, 7, 1000010),
    (5000017, 100006, 2, 0, 7, NULL),
    (5000018, 100007, 1, 1, 8, 1000011),
    (5000019, 100007, 2, 0, 8, NULL),
    (5000020, 100007, 3, 1, 8, 1000012),
    (5000021, 100008, 1, 1, 6, 1000013),
    (5000022, 100008, 2, 0, 101, NULL),
    (5000023, 100009, 1, 1, 102, 1000014),
    (5000024, 100009, 2, 0, 6, NULL),
    (5000025, 100009, 3, 1, 6, 1000015),
    (5000026, 100010, 1, 1, 11, 1000016),
    (5000027, 100010, 2, 0, 11, NULL),
    (5000028, 100011, 1, 1, 7, 1000017),
    (5000029, 100011, 2, 0, 11, NULL),
    (5000030, 100012, 1, 1, 6, 1000018),
    (5000031, 100013, 1, 1, 6, 1000019),
    (5000032, 100013, 2, 0, 6, NULL),
    (5000033, 100013, 3, 1, 6, 1000020),
    (5000034, 100013, 4, 0, 6, NULL),
    (5000035, 100013, 5, 1, 6, 1000021),
    (5000036, 100014, 1, 1, 7, 1000022),
    (5000037, 100014, 2, 0, 7, NULL),
    (5000038, 100014, 3, 1, 7, 1000023),
    (5000039, 100014, 4, 0, 7, NULL),
    (5000040, 100015, 1, 1, 5, 1000024),
    (5000041, 100015, 2, 0, 6, NULL),
    (5000042, 100016, 1, 1, 6, 1000025),
    (5000043, 100016, 2, 0, 6, NULL);
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES
    (5000010, 7, 3, '2026-12-13 15:01:10.000'),
    (5000013, 7, 3, '2026-12-10 15:01:10.000'),
    (5000014, 7, 3, '2026-12-10 15:02:10.000'),
    (5000015, 7, 3, '2026-12-10 15:03:10.000'),
    (5000016, 7, 3, '2026-12-11 15:01:10.000'),
    (5000017, 7, 3, '2026-12-11 15:02:10.000'),
    (5000018, 7, 3, '2026-12-12 15:01:10.000'),
    (5000019, 7, 3, '2026-12-12 15:02:10.000'),
    (5000020, 7, 3, '2026-12-12 15:03:10.000'),
    (5000028, 7, 3, '2026-12-12 15:01:10.000'),
    (5000036, 7, 3, '2026-12-11 15:01:10.000'),
    (5000037, 7, 3, '2026-12-11 15:02:10.000'),
    (5000038, 7, 3, '2026-12-11 15:03:10.000'),
    (5000039, 7, 3, '2026-12-11 15:04:10.000');
