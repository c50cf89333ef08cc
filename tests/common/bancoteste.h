#pragma once

#include <QHash>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

class TdmPrincipal;

enum class TipoBancoTeste { Sqlite, Postgres };

// A fresh program directory with a database of its own: the schema (and the demo rows when
// asked), its cntPrincipal.udl and a VexoWMS.ini that logs at DEBUG. The program directory
// and the log point at it while the object lives; the PostgreSQL database is dropped at the end.
class BancoTeste
{
public:
    // The scrambling key of the test installations.
    static constexpr const char *ChaveTeste = "t3st3chav3vexo9";

    static QList<TipoBancoTeste> Disponiveis();
    static QString NomeTipo(TipoBancoTeste tipo);

    explicit BancoTeste(TipoBancoTeste tipo, bool comDemo = true);
    ~BancoTeste();

    // Creates the main data module (dmPrincipal) and opens its connections.
    TdmPrincipal &Conectar();
    void Desconectar();
    TdmPrincipal &dm() { return *vlDm; }

    TipoBancoTeste Tipo() const { return vlTipo; }
    QString Diretorio() const; // with trailing "/"
    QString ArquivoLog() const;
    // The lines of today's log file (decoded from Windows-1252).
    QStringList LinhasLog() const;
    // PostgreSQL: the server ends every other connection to the test database, as a restart
    // does (the program's connections are lost).
    void DerrubarConexoes();

private:
    void criarSqlite(bool comDemo);
    void criarPostgres(bool comDemo);

    TipoBancoTeste vlTipo;
    QTemporaryDir vlDir;
    std::unique_ptr<TdmPrincipal> vlDm;
    QString vlBancoPg;
};
