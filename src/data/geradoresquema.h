#pragma once

#include <QString>
#include <QStringList>

class Dialeto;

// Writes the scripts of one database from the sources the program carries: the tables and
// indexes of db/esquema, described once with a few logical column types, each area followed by
// the database's own piece of it (db/esquema/<database>/: views that use date functions, the
// ERP release routine), and the demo rows of db/demo in the SQL the databases share.
// db/esquema/README.md describes the statements and the logical types of a description;
// Dialeto::TipoColuna tells what each type becomes.
class TGeradorEsquema
{
public:
    explicit TGeradorEsquema(const Dialeto &dialeto);

    // A description in the database's SQL, every object created only when absent. Raises
    // ErroVexo, naming "origem" and the line, for what is not a statement of a description.
    QString TraduzirTabelas(const QString &descricao, const QString &origem = QString()) const;
    // Demo rows in the database's SQL: the tables of INSERT INTO named as the database's scripts
    // name them, the 'yyyy-MM-dd HH:mm:ss.zzz' literals in the database's date form.
    QString TraduzirDados(const QString &script) const;

    // The whole schema of the database, as the program applies it and its tools run it.
    QString Esquema() const;
    // Every demo row.
    QString Demo() const;
    // Writes Esquema() into schema.sql of a folder, and Demo() into demo.sql when asked.
    void Gravar(const QString &diretorio, bool comDemo) const;

    // The files of a resource folder that start with a prefix: the base file ("schema.sql")
    // first, the areas ("schema-<area>.sql") in name order after it.
    static QStringList ArquivosEmOrdem(const QString &pasta, const QString &prefixo);

private:
    const Dialeto &vlDialeto;
};
