#pragma once

#include "util/formatovalor.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>

class QSqlQuery;

// A column of a row set: its name as the statement returns it, its type and how windows
// show it (title, visibility, display format such as "#,##0.00" or "dd/mm/yyyy hh:nn").
struct ColunaRowSet
{
    QString nome;
    QMetaType tipo;
    QString rotulo;
    bool visivel = true;
    QString formato;
    int largura = 0;
};

// The rows a search or list operation returns, held in memory: the window that asks for
// them owns them and binds its grid to them through RowSetModel. Columns are found by name
// without regard to letter case (PostgreSQL folds unquoted names to lower case), and a NULL
// reads as 0 in a number and as an empty text.
class RowSet
{
public:
    RowSet() = default;
    // Reads every row of an executed query.
    static RowSet DeConsulta(QSqlQuery &consulta);

    int QuantidadeColunas() const { return int(vlColunas.size()); }
    int QuantidadeLinhas() const { return int(vlLinhas.size()); }
    bool Vazio() const { return vlLinhas.isEmpty(); }

    void AdicionarColuna(const ColunaRowSet &coluna);
    const QList<ColunaRowSet> &Colunas() const { return vlColunas; }
    const ColunaRowSet &Coluna(int indice) const { return vlColunas.at(indice); }
    ColunaRowSet &Coluna(int indice) { return vlColunas[indice]; }
    ColunaRowSet &Coluna(const QString &nome) { return vlColunas[IndiceObrigatorio(nome)]; }
    // -1 when the row set has no such column.
    int IndiceColuna(const QString &nome) const;
    // Raises ErroVexo when the row set has no such column.
    int IndiceObrigatorio(const QString &nome) const;

    int AdicionarLinha(QList<QVariant> valores = {});
    void RemoverLinha(int linha) { vlLinhas.removeAt(linha); }
    const QList<QVariant> &Linha(int linha) const { return vlLinhas.at(linha); }
    QList<QList<QVariant>> &Linhas() { return vlLinhas; }

    QVariant Valor(int linha, int coluna) const { return vlLinhas.at(linha).at(coluna); }
    QVariant Valor(int linha, const QString &nome) const { return Valor(linha, IndiceObrigatorio(nome)); }
    qint64 Inteiro(int linha, const QString &nome) const;
    double Real(int linha, const QString &nome) const;
    QString Texto(int linha, const QString &nome) const;
    // Also reads the "yyyy-MM-dd HH:mm:ss.zzz" texts in which SQLite keeps dates; invalid for NULL.
    QDateTime DataHora(int linha, const QString &nome) const;
    void DefinirValor(int linha, const QString &nome, const QVariant &valor);
    void DefinirValor(int linha, int coluna, const QVariant &valor) { vlLinhas[linha][coluna] = valor; }

    // The first row whose column holds the value (compared as the grids compare); -1 when none.
    int Localizar(const QString &coluna, const QVariant &valor) const;
    // Rows ascending by the columns named, separated by ";" (the grids' IndexFieldNames), NULL
    // first; names the row set lacks are passed over. Equal rows keep their order.
    void Ordenar(const QString &nomes);

    static QDateTime ParaDataHora(const QVariant &valor);
    // The date and the time of day a value holds, as the grids show and sort it (see
    // util/formatovalor.h).
    static bool PartesDataHora(const QVariant &valor, QDate &data, QTime &hora)
    {
        return ::PartesDataHora(valor, data, hora);
    }
    // The order of two values of a column: NULL first, numbers by value, then dates, then texts.
    static int CompararValores(const QVariant &a, const QVariant &b);
    // A value as a number, 0 for NULL.
    static double ParaReal(const QVariant &valor);
    // Whether a value is held as a number (integer or floating point; see util/formatovalor.h).
    static bool EhNumero(const QVariant &valor) { return ::EhNumero(valor); }

private:
    QList<ColunaRowSet> vlColunas;
    QList<QList<QVariant>> vlLinhas;
    QHash<QString, int> vlIndice; // lower-case name -> column
};
