-- Users and what they may do, the audit history, returnable boxes, outbound orders and their
-- volumes.

-- The programs of the suite; Versao is the version each module registered last.
CREATE TABLE TbModulo (
    cdModulo INTEGER NOT NULL PRIMARY KEY,
    nmModulo VARCHAR(255) NOT NULL,
    Versao VARCHAR(50)
);

-- Users, profiles and what they may open and use.
CREATE TABLE tbUsuarioStatus (
    cdUsuarioStatus INTEGER NOT NULL PRIMARY KEY,
    nmUsuarioStatus VARCHAR(255) NOT NULL
);

CREATE TABLE tbUsuarioPerfil (
    cdPerfil INTEGER NOT NULL PRIMARY KEY,
    nmPerfil VARCHAR(255) NOT NULL
);

-- Senha holds the password scrambled with the suite's key.
CREATE TABLE tbUsuario (
    cdUsuario INTEGER NOT NULL PRIMARY KEY,
    cdPerfil INTEGER NOT NULL REFERENCES tbUsuarioPerfil (cdPerfil),
    nmUsuario VARCHAR(255) NOT NULL,
    Senha VARCHAR(255),
    cdUsuarioStatus INTEGER NOT NULL REFERENCES tbUsuarioStatus (cdUsuarioStatus)
);

CREATE TABLE tbFuncao (
    cdFuncao INTEGER NOT NULL PRIMARY KEY,
    nmFuncao VARCHAR(255) NOT NULL,
    Historico INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE tbUsuarioPerfilModulo (
    cdPerfil INTEGER NOT NULL REFERENCES tbUsuarioPerfil (cdPerfil),
    cdModulo INTEGER NOT NULL REFERENCES TbModulo (cdModulo),
    PRIMARY KEY (cdPerfil, cdModulo)
);

CREATE TABLE tbUsuarioPerfilFuncao (
    cdPerfil INTEGER NOT NULL REFERENCES tbUsuarioPerfil (cdPerfil),
    cdFuncao INTEGER NOT NULL REFERENCES tbFuncao (cdFuncao),
    PRIMARY KEY (cdPerfil, cdFuncao)
);

CREATE TABLE tbUsuarioModulo (
    cdUsuario INTEGER NOT NULL REFERENCES tbUsuario (cdUsuario),
    cdModulo INTEGER NOT NULL REFERENCES TbModulo (cdModulo),
    PRIMARY KEY (cdUsuario, cdModulo)
);

CREATE TABLE tbUsuarioFuncao (
    cdUsuario INTEGER NOT NULL REFERENCES tbUsuario (cdUsuario),
    cdFuncao INTEGER NOT NULL REFERENCES tbFuncao (cdFuncao),
    PRIMARY KEY (cdUsuario, cdFuncao)
);

-- Installation-wide settings of the suite.
CREATE TABLE tbParametro (
    cdParametro INTEGER NOT NULL PRIMARY KEY,
    nmParametro VARCHAR(100) NOT NULL UNIQUE,
    vlParametro VARCHAR(255)
);

-- The audit history: one row per change a user made.
CREATE TABLE tbHistorico (
    cdHistorico IDENTITY PRIMARY KEY,
    cdUsuario INTEGER NOT NULL,
    cdFuncao INTEGER NOT NULL,
    cdRegistro BIGINT NOT NULL,
    DataHora DATETIME NOT NULL,
    Observacao VARCHAR(255),
    Estacao VARCHAR(255),
    Modulo VARCHAR(255),
    Versao VARCHAR(255)
);
CREATE INDEX ixHistoricoRegistro ON tbHistorico (cdFuncao, cdRegistro, DataHora);

-- Returnable boxes and their types.
CREATE TABLE tbCaixaTipoStatus (
    cdCaixaTipoStatus INTEGER NOT NULL PRIMARY KEY,
    nmCaixaTipoStatus VARCHAR(255) NOT NULL
);

-- Type 0 is the closed carton, type 1 the plastic returnable box; Volume is in cubic
-- centimetres and Peso (the tare) in grams.
CREATE TABLE tbCaixaTipo (
    cdCaixaTipo INTEGER NOT NULL PRIMARY KEY,
    cdCaixaTipoStatus INTEGER NOT NULL REFERENCES tbCaixaTipoStatus (cdCaixaTipoStatus),
    nmCaixaTipo VARCHAR(255) NOT NULL,
    Altura INTEGER NOT NULL DEFAULT 0,
    Largura INTEGER NOT NULL DEFAULT 0,
    Comprimento INTEGER NOT NULL DEFAULT 0,
    Volume BIGINT NOT NULL DEFAULT 0,
    Aproveitamento INTEGER NOT NULL DEFAULT 100,
    Peso INTEGER NOT NULL DEFAULT 0,
    Capacidade INTEGER NOT NULL DEFAULT 0,
    qtLacre INTEGER NOT NULL DEFAULT 0,
    vlUnitario NUMERIC(19, 2) NOT NULL DEFAULT 0,
    Rastrear INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE tbCaixaStatus (
    cdCaixaStatus INTEGER NOT NULL PRIMARY KEY,
    nmCaixaStatus VARCHAR(255) NOT NULL
);

CREATE TABLE tbCaixaMotivoRetirada (
    cdCaixaMotivoRetirada INTEGER NOT NULL PRIMARY KEY,
    nmCaixaMotivoRetirada VARCHAR(255) NOT NULL UNIQUE
);

-- cdCaixa is the number printed on the box label, chosen by the user.
CREATE TABLE tbCaixa (
    cdCaixa BIGINT NOT NULL PRIMARY KEY,
    cdCaixaTipo INTEGER NOT NULL REFERENCES tbCaixaTipo (cdCaixaTipo),
    cdCaixaStatus INTEGER NOT NULL REFERENCES tbCaixaStatus (cdCaixaStatus),
    cdCaixaMotivoRetirada INTEGER REFERENCES tbCaixaMotivoRetirada (cdCaixaMotivoRetirada)
);
CREATE INDEX ixCaixaTipo ON tbCaixa (cdCaixaTipo);
CREATE INDEX ixCaixaStatus ON tbCaixa (cdCaixaStatus);

-- Outbound orders, their lines and their volumes.
CREATE TABLE tbSaidaTipo (
    cdSaidaTipo INTEGER NOT NULL PRIMARY KEY,
    nmSaidaTipo VARCHAR(255) NOT NULL
);

CREATE TABLE tbSaidaStatus (
    cdSaidaStatus INTEGER NOT NULL PRIMARY KEY,
    nmSaidaStatus VARCHAR(255) NOT NULL
);

CREATE TABLE tbSaidaVolumeStatus (
    cdVolumeStatus INTEGER NOT NULL PRIMARY KEY,
    nmVolumeStatus VARCHAR(255) NOT NULL
);

CREATE TABLE tbSaida (
    cdSaida BIGINT NOT NULL PRIMARY KEY,
    dtSaida DATETIME NOT NULL,
    nrDocumento VARCHAR(50),
    cdSaidaTipo INTEGER NOT NULL REFERENCES tbSaidaTipo (cdSaidaTipo),
    cdSaidaStatus INTEGER NOT NULL REFERENCES tbSaidaStatus (cdSaidaStatus),
    cdCliente INTEGER NOT NULL,
    cdCarga INTEGER,
    DataHoraProcessamento DATETIME
);
CREATE INDEX ixSaidaStatus ON tbSaida (cdSaidaStatus, cdCliente);
CREATE INDEX ixSaidaCliente ON tbSaida (cdCliente, cdSaidaStatus);
CREATE INDEX ixSaidaData ON tbSaida (dtSaida);
CREATE INDEX ixSaidaCarga ON tbSaida (cdCarga);

CREATE TABLE tbSaidaProduto (
    cdSaida BIGINT NOT NULL REFERENCES tbSaida (cdSaida),
    cdProduto BIGINT NOT NULL,
    qtSolicitada INTEGER NOT NULL DEFAULT 0,
    qtEmbalagem INTEGER NOT NULL DEFAULT 1,
    PRIMARY KEY (cdSaida, cdProduto)
);

CREATE TABLE tbSaidaVolume (
    cdVolume BIGINT NOT NULL PRIMARY KEY,
    cdSaida BIGINT NOT NULL REFERENCES tbSaida (cdSaida),
    nrVolume INTEGER NOT NULL,
    cdCaixaTipo INTEGER NOT NULL REFERENCES tbCaixaTipo (cdCaixaTipo),
    cdVolumeStatus INTEGER NOT NULL REFERENCES tbSaidaVolumeStatus (cdVolumeStatus),
    cdCaixa BIGINT REFERENCES tbCaixa (cdCaixa)
);
CREATE UNIQUE INDEX ixVolumeSaidaNumero ON tbSaidaVolume (cdSaida, nrVolume);
CREATE INDEX ixVolumeStatus ON tbSaidaVolume (cdVolumeStatus, cdSaida);
-- The volumes not yet gone with a truck, by order: the registration window's list counts them
-- order by order without sorting the warehouse's open volumes. A statement reaches it only with
-- this same condition in its WHERE.
CREATE INDEX ixVolumeAberto ON tbSaidaVolume (cdSaida, cdVolumeStatus) WHERE cdVolumeStatus >= 1 AND cdVolumeStatus <= 7;
CREATE INDEX ixVolumeCaixa ON tbSaidaVolume (cdCaixa);
-- The volumes still in the warehouse (up to loaded), by status: the checking monitor starts from
-- them. SQLite keeps no histogram, so a status range over the whole table looks to it like a good
-- part of the history; this index holds only the few it wants. A statement reaches it only with
-- this same condition in its WHERE.
CREATE INDEX ixVolumeNoArmazem ON tbSaidaVolume (cdVolumeStatus, cdSaida) WHERE cdVolumeStatus <= 8;

CREATE TABLE tbSaidaVolumeProduto (
    cdVolume BIGINT NOT NULL REFERENCES tbSaidaVolume (cdVolume),
    cdProduto BIGINT NOT NULL,
    qtSolicitada INTEGER NOT NULL DEFAULT 0,
    qtAtendida INTEGER NOT NULL DEFAULT 0,
    qtEmbalagem INTEGER NOT NULL DEFAULT 1,
    Separado INTEGER NOT NULL DEFAULT 0,
    QtCorte INTEGER NOT NULL DEFAULT 0,
    CdUsuario INTEGER,
    DataHora DATETIME,
    PRIMARY KEY (cdVolume, cdProduto)
);

-- What is physically in a volume, by lot and by the stock bucket it was taken from.
CREATE TABLE tbSaidaVolumeLote (
    cdVolume BIGINT NOT NULL REFERENCES tbSaidaVolume (cdVolume),
    cdLote INTEGER NOT NULL,
    cdEstoqueTipo INTEGER NOT NULL,
    cdEndereco INTEGER,
    qtSolicitada INTEGER NOT NULL DEFAULT 0,
    qtAtendida INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX ixVolumeLote ON tbSaidaVolumeLote (cdVolume);

CREATE TABLE tbSaidaVolumeConferencia (
    cdVolume BIGINT NOT NULL REFERENCES tbSaidaVolume (cdVolume),
    cdLote INTEGER NOT NULL,
    cdEstoqueTipo INTEGER NOT NULL,
    cdEndereco INTEGER,
    qtSolicitada INTEGER NOT NULL DEFAULT 0,
    qtConferida INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX ixVolumeConferencia ON tbSaidaVolumeConferencia (cdVolume);

-- One row per volume, status and user: a repeated registration only moves DataHora.
CREATE TABLE tbSaidaVolumeHistorico (
    cdVolume BIGINT NOT NULL REFERENCES tbSaidaVolume (cdVolume),
    cdVolumeStatus INTEGER NOT NULL,
    cdUsuario INTEGER NOT NULL,
    DataHora DATETIME NOT NULL,
    PRIMARY KEY (cdVolume, cdVolumeStatus, cdUsuario)
);
CREATE INDEX ixVolumeHistoricoStatus ON tbSaidaVolumeHistorico (cdVolumeStatus, DataHora);

CREATE TABLE tbSaidaVolumeLacre (
    cdVolume BIGINT NOT NULL REFERENCES tbSaidaVolume (cdVolume),
    nrLacre VARCHAR(50) NOT NULL
);
CREATE INDEX ixVolumeLacre ON tbSaidaVolumeLacre (cdVolume);
