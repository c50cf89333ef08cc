#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

// Which of the two connections of TdmPrincipal a statement runs on.
enum class TConexao { Principal, Secundaria };

// One SQL statement of a data module: its name ("qryPesquisar"), its text with named
// markers (":pCdSaida") and the values of those markers for the next run. Values always
// travel as bound parameters, never inside the text. A marker left without a value runs
// as NULL.
class TConsulta
{
public:
    TConsulta(QString nome, QString sql, TConexao conexao = TConexao::Principal);

    const QString &Nome() const { return vlNome; }
    const QString &Sql() const { return vlSql; }
    TConexao Conexao() const { return vlConexao; }

    // Sets the value of a marker, by its name without the colon. An unknown name is a fault
    // of the program and raises ErroVexo.
    TConsulta &Param(const QString &nome, const QVariant &valor);
    void LimparParametros();

    // A statement whose best plan depends on its values (a search whose filters may match one
    // order or all of them) is prepared afresh on each run, so the server plans it for those
    // values: PostgreSQL may give a statement that is kept and run again one generic plan for
    // any value.
    TConsulta &PlanoACadaExecucao()
    {
        vlPlanoACadaExecucao = true;
        return *this;
    }
    bool TemPlanoACadaExecucao() const { return vlPlanoACadaExecucao; }

    // The markers in order of first appearance, with their values (invalid when unassigned).
    const QList<QPair<QString, QVariant>> &Parametros() const { return vlParametros; }

    // A marker of a text: its name (without the colon) and where the colon stands.
    struct Marcador
    {
        QString nome;
        qsizetype posicao;
    };
    // Every marker of a text in order of appearance, repeated ones included. Quoted texts,
    // comments and PostgreSQL's "::" casts hold no markers.
    static QList<Marcador> Marcadores(const QString &sql);

private:
    QString vlNome;
    QString vlSql;
    TConexao vlConexao;
    QList<QPair<QString, QVariant>> vlParametros;
    bool vlPlanoACadaExecucao = false;
};
