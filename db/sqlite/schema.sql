-- Tables of the warehouse database that the shipping module uses (SQLite).
-- Dates are kept as local-time text 'yyyy-MM-dd HH:mm:ss.zzz'.

-- The programs of the suite; Versao is the version each module registered last.
CREATE TABLE IF NOT EXISTS TbModulo (
    cdModulo INTEGER NOT NULL PRIMARY KEY,
    nmModulo VARCHAR(255) NOT NULL,
    Versao VARCHAR(50)
);

-- Users, profiles and what they may open and use.
CREATE TABLE IF NOT EXISTS tbUsuarioStatus (
    cdUsuarioStatus INTEGER NOT NULL PRIMARY KEY,
    nmUsuarioStatus VARCHAR(255) NOT NULL
);

CREATE TABLE IF NOT EXISTS tbUsuarioPerfil (
    cdPerfil INTEGER NOT NULL PRIMARY KEY,
    nmPerfil VARCHAR(255) NOT NULL
);

-- Senha holds the password scrambled with the suite's key.
CREATE TABLE IF NOT EXISTS tbUsuario (
    cdUsuario INTEGER NOT NULL PRIMARY KEY,
    cdPerfil INTEGER NOT NULL REFERENCES tbUsuarioPerfil (cdPerfil),
    nmUsuario VARCHAR(255) NOT NULL,
    Senha VARCHAR(255),
    cdUsuarioStatus INTEGER NOT NULL REFERENCES tbUsuarioStatus (cdUsuarioStatus)
);

CREATE TABLE IF NOT EXISTS tbFuncao (
    cdFuncao INTEGER NOT NULL PRIMARY KEY,
    nmFuncao VARCHAR(255) NOT NULL,
    Historico INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE IF NOT EXISTS tbUsuarioPerfilModulo (
    cdPerfil INTEGER NOT NULL REFERENCES tbUsuarioPerfil (cdPerfil),
    cdModulo INTEGER NOT NULL REFERENCES TbModulo (cdModulo),
    PRIMARY KEY (cdPerfil, cdModulo)
);

CREATE TABLE IF NOT EXISTS tbUsuarioPerfilFuncao (
    cdPerfil INTEGER NOT NULL REFERENCES tbUsuarioPerfil (cdPerfil),
    cdFuncao INTEGER NOT NULL REFERENCES tbFuncao (cdFuncao),
    PRIMARY KEY (cdPerfil, cdFuncao)
);

CREATE TABLE IF NOT EXISTS tbUsuarioModulo (
    cdUsuario INTEGER NOT NULL REFERENCES tbUsuario (cdUsuario),
    cdModulo INTEGER NOT NULL REFERENCES TbModulo (cdModulo),
    PRIMARY KEY (cdUsuario, cdModulo)
);

CREATE TABLE IF NOT EXISTS tbUsuarioFuncao (
    cdUsuario INTEGER NOT NULL REFERENCES tbUsuario (cdUsuario),
    cdFuncao INTEGER NOT NULL REFERENCES tbFuncao (cdFuncao),
    PRIMARY KEY (cdUsuario, cdFuncao)
);

-- Installation-wide settings of the suite.
CREATE TABLE IF NOT EXISTS tbParametro (
    cdParametro INTEGER NOT NULL PRIMARY KEY,
    nmParametro VARCHAR(100) NOT NULL UNIQUE,
    vlParametro VARCHAR(255)
);

-- The audit history: one row per change a user made.
CREATE TABLE IF NOT EXISTS tbHistorico (
    cdHistorico INTEGER PRIMARY KEY AUTOINCREMENT,
    cdUsuario INTEGER NOT NULL,
    cdFuncao INTEGER NOT NULL,
    cdRegistro BIGINT NOT NULL,
    DataHora TEXT NOT NULL,
    Observacao VARCHAR(255),
    Estacao VARCHAR(255),
    Modulo VARCHAR(255),
    Versao VARCHAR(255)
);
CREATE INDEX IF NOT EXISTS ixHistoricoRegistro ON tbHistorico (cdFuncao, cdRegistro, DataHora);
