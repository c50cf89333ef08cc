-- Demo rows of a small warehouse (PostgreSQL).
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
