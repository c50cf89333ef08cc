/*
 * Holds query results in memory as a list of columns and a list of rows of QVariant, with a
 * lower-case name index so columns are found regardless of letter case. DeConsulta fills a RowSet
 * from an executed query, and the typed readers (Inteiro, Real, Texto, DataHora) go through Valor
 * and IndiceObrigatorio, so an unknown name raises ErroVexo. CompararValores sets the one order
 * shared by Localizar and Ordenar: NULL first, whole numbers as qint64, other numbers as doubles,
 * dates by date then time, and anything else by locale-aware text. Ordenar turns each key column
 * into a flat list of integers or doubles before a stable sort of row indexes.
 */
#include "data/rowset.h"

#include "log/errovexo.h"

#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <limits>
#include <numeric>

// Columns are read from the query's record before the first next(). Each is added visible, with
// its name as both name and label, no format and width 0.
RowSet RowSet::DeConsulta(QSqlQuery &consulta)
{
    RowSet rs;
    const QSqlRecord registro = consulta.record();
    for (int i = 0; i < registro.count(); ++i) {
        const QSqlField campo = registro.field(i);
        rs.AdicionarColuna({campo.name(), campo.metaType(), campo.name(), true, QString(), 0});
    }
    const int colunas = registro.count();
    while (consulta.next()) {
        QList<QVariant> valores;
        valores.reserve(colunas);
        for (int i = 0; i < colunas; ++i)
            valores.append(consulta.value(i));
        // Rows are appended straight to vlLinhas, each with exactly as many values as the record
        // has columns.
        rs.vlLinhas.append(std::move(valores));
    }
    return rs;
}

void RowSet::AdicionarColuna(const ColunaRowSet &coluna)
{
    // The index is written before the append, so the new column gets the old column count.
    // QHash::insert replaces an existing key, so with "Nome" and then "NOME" both columns stay in
    // vlColunas, but lookups find only the second.
    vlIndice.insert(coluna.nome.toLower(), int(vlColunas.size()));
    vlColunas.append(coluna);
    // Rows already present get a NULL in the new column, so every row keeps one value per column.
    for (auto &linha : vlLinhas)
        linha.append(QVariant());
}

int RowSet::IndiceColuna(const QString &nome) const
{
    return vlIndice.value(nome.toLower(), -1);
}

int RowSet::IndiceObrigatorio(const QString &nome) const
{
    const int indice = IndiceColuna(nome);
    if (indice < 0)
        throw ErroVexo(QStringLiteral("Campo '%1' não encontrado.").arg(nome));
    return indice;
}

int RowSet::AdicionarLinha(QList<QVariant> valores)
{
    // resize pads a short list with NULLs and cuts a long one, so the row matches the column
    // count. The return value is the new row's index.
    valores.resize(vlColunas.size());
    vlLinhas.append(std::move(valores));
    return int(vlLinhas.size()) - 1;
}

qint64 RowSet::Inteiro(int linha, const QString &nome) const
{
    const QVariant v = Valor(linha, nome);
    // NULL reads as 0. Other values go through QVariant::toLongLong, which yields 0 when it cannot
    // convert.
    return v.isNull() ? 0 : v.toLongLong();
}

double RowSet::Real(int linha, const QString &nome) const
{
    return ParaReal(Valor(linha, nome));
}

QString RowSet::Texto(int linha, const QString &nome) const
{
    const QVariant v = Valor(linha, nome);
    return v.isNull() ? QString() : v.toString();
}

QDateTime RowSet::DataHora(int linha, const QString &nome) const
{
    return ParaDataHora(Valor(linha, nome));
}

void RowSet::DefinirValor(int linha, const QString &nome, const QVariant &valor)
{
    // The column name must exist or ErroVexo is raised, and linha must be an existing row.
    vlLinhas[linha][IndiceObrigatorio(nome)] = valor;
}

QDateTime RowSet::ParaDataHora(const QVariant &valor)
{
    // A value already held as QDateTime is returned as is. Any other value is split by
    // PartesDataHora and joined again; when that fails, the result is an invalid QDateTime.
    if (!valor.isNull() && valor.metaType().id() == QMetaType::QDateTime)
        return valor.toDateTime();
    QDate data;
    QTime hora;
    return PartesDataHora(valor, data, hora) ? QDateTime(data, hora) : QDateTime();
}

int RowSet::Localizar(const QString &coluna, const QVariant &valor) const
{
    // An unknown column raises before the scan. The scan is linear and returns the first row for
    // which CompararValores gives 0, so an int 5 finds a double 5.0.
    const int indice = IndiceObrigatorio(coluna);
    for (int i = 0; i < QuantidadeLinhas(); ++i) {
        if (RowSet::CompararValores(vlLinhas.at(i).at(indice), valor) == 0)
            return i;
    }
    return -1;
}

namespace {

// Numbers read by the type they are held in: QVariant's general conversion costs more than the
// comparison itself, and a sort or a search of tens of thousands of rows makes millions of them.
bool ehInteiro(int tipo)
{
    // Values of these types compare exactly as qint64 in CompararValores and Ordenar, never
    // through double.
    switch (tipo) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong: // PostgreSQL's driver hands some whole numbers over as unsigned
        return true;
    default:
        return false;
    }
}

qint64 inteiro(const QVariant &v)
{
    switch (v.typeId()) {
    // int and long long are read straight from the variant's storage; the other integer types go
    // through toLongLong.
    case QMetaType::Int: return *static_cast<const int *>(v.constData());
    case QMetaType::LongLong: return *static_cast<const qlonglong *>(v.constData());
    default: return v.toLongLong();
    }
}

double real(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int: return *static_cast<const int *>(v.constData());
    case QMetaType::LongLong: return double(*static_cast<const qlonglong *>(v.constData()));
    case QMetaType::Double: return *static_cast<const double *>(v.constData());
    default: return v.toDouble();
    }
}

} // namespace

void RowSet::Ordenar(const QString &nomes)
{
    // Each key is compared as CompararValores compares it, but first copied out of the rows into
    // one flat list per key: the sort then reads neighbouring memory instead of a row apiece, and
    // compares whole numbers. A column holding anything but numbers becomes ranks: its distinct
    // values are few next to the rows (the customers of tens of thousands of orders), so the
    // costly comparison of texts is made among them only. NULL comes first.
    struct Chave
    {
        QList<qint64> inteiros; // whole numbers, or ranks
        QList<double> reais;    // when the column holds fractions
    };
    // The lowest qint64 and minus infinity stand for NULL, so NULL sorts before every other value
    // of its key.
    constexpr qint64 nuloInteiro = std::numeric_limits<qint64>::min();
    const double nuloReal = -std::numeric_limits<double>::infinity();
    QList<int> colunas;
    // Names are split at ';', trimmed, and looked up without regard to case; unknown names are
    // dropped. "Cliente; Data" gives two keys. When no name is found, the rows stay as they are.
    for (const QString &nome : nomes.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const int coluna = IndiceColuna(nome.trimmed());
        if (coluna >= 0)
            colunas.append(coluna);
    }
    // One walk over the rows for every key.
    QList<QList<QVariant>> celulas(colunas.size());
    for (QList<QVariant> &valores : celulas)
        valores.reserve(vlLinhas.size());
    for (const QList<QVariant> &linha : std::as_const(vlLinhas)) {
        for (qsizetype k = 0; k < colunas.size(); ++k)
            celulas[k].append(linha.at(colunas.at(k)));
    }
    QList<Chave> chaves;
    for (const QList<QVariant> &valores : std::as_const(celulas)) {
        // The kind of key is chosen from the non-NULL values only: all whole-number types give
        // integers, all numbers give doubles, and anything else gives ranks. A column that is all
        // NULL stays on the integer path.
        bool soInteiros = true;
        bool soNumeros = true;
        for (const QVariant &valor : valores) {
            if (valor.isNull())
                continue;
            soInteiros = soInteiros && ehInteiro(valor.typeId());
            soNumeros = soNumeros && EhNumero(valor);
        }
        Chave chave;
        if (soInteiros) {
            chave.inteiros.reserve(valores.size());
            for (const QVariant &valor : valores)
                chave.inteiros.append(valor.isNull() ? nuloInteiro : inteiro(valor));
        } else if (soNumeros) {
            chave.reais.reserve(valores.size());
            for (const QVariant &valor : valores)
                chave.reais.append(valor.isNull() ? nuloReal : real(valor));
        } else {
            // One hash look-up per row: each row keeps the place of its value among the
            // distinct ones, and the ranks come from the distinct values sorted.
            QHash<QString, int> lugares;
            QList<QVariant> distintos;
            QList<int> lugarDaLinha(valores.size(), -1); // -1 for NULL
            for (qsizetype i = 0; i < valores.size(); ++i) {
                const QVariant &valor = valores.at(i);
                if (valor.isNull())
                    continue;
                // Distinct values are grouped by their text form, and a QString is read without
                // conversion. A number 1 and a text "1" therefore share one place, and the first
                // one seen is kept in distintos.
                const QString texto = valor.typeId() == QMetaType::QString
                                          ? *static_cast<const QString *>(valor.constData())
                                          : valor.toString();
                auto lugar = lugares.constFind(texto);
                if (lugar == lugares.cend()) {
                    lugar = lugares.insert(texto, int(distintos.size()));
                    distintos.append(valor);
                }
                lugarDaLinha[i] = lugar.value();
            }
            QList<int> emOrdem(distintos.size());
            std::iota(emOrdem.begin(), emOrdem.end(), 0);
            // Example: rows "Silva", "Alves", "Silva" give distintos Silva(0) and Alves(1), and
            // emOrdem [1,0]. Alves gets rank 0 and Silva rank 1, so the row keys are 1, 0, 1.
            std::sort(emOrdem.begin(), emOrdem.end(),
                      [&distintos](int a, int b) { return CompararValores(distintos.at(a), distintos.at(b)) < 0; });
            // Values the comparison takes as equal share a rank.
            QList<qint64> postos(distintos.size());
            // The rank rises only when neighbours differ by CompararValores, so texts that the
            // locale compares as equal share a rank.
            for (qsizetype i = 0, posto = 0; i < emOrdem.size(); ++i) {
                if (i > 0 && CompararValores(distintos.at(emOrdem.at(i - 1)), distintos.at(emOrdem.at(i))) != 0)
                    ++posto;
                postos[emOrdem.at(i)] = posto;
            }
            chave.inteiros.reserve(valores.size());
            for (const int lugar : std::as_const(lugarDaLinha))
                chave.inteiros.append(lugar < 0 ? nuloInteiro : postos.at(lugar));
        }
        chaves.append(std::move(chave));
    }
    if (chaves.isEmpty())
        return;
    QList<int> ordem(vlLinhas.size());
    std::iota(ordem.begin(), ordem.end(), 0);
    // Row indexes are sorted rather than rows. The keys are tried in the order they were named,
    // and the first one that differs decides. stable_sort keeps rows with equal keys in their
    // earlier order.
    std::stable_sort(ordem.begin(), ordem.end(), [&chaves](int a, int b) {
        for (const Chave &chave : chaves) {
            if (!chave.inteiros.isEmpty()) {
                if (chave.inteiros.at(a) != chave.inteiros.at(b))
                    return chave.inteiros.at(a) < chave.inteiros.at(b);
            } else if (chave.reais.at(a) != chave.reais.at(b)) {
                return chave.reais.at(a) < chave.reais.at(b);
            }
        }
        return false;
    });
    // Rows are moved into the new order, not copied.
    QList<QList<QVariant>> ordenadas;
    ordenadas.reserve(vlLinhas.size());
    for (const int linha : std::as_const(ordem))
        ordenadas.append(std::move(vlLinhas[linha]));
    vlLinhas = std::move(ordenadas);
}


double RowSet::ParaReal(const QVariant &valor)
{
    return valor.isNull() ? 0.0 : real(valor);
}

int RowSet::CompararValores(const QVariant &a, const QVariant &b)
{
    // NULL is below every value, and two NULLs are equal.
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull() ? 0 : (a.isNull() ? -1 : 1);
    const int ta = a.typeId();
    const int tb = b.typeId();
    // When both are whole-number types, they are compared as qint64, which stays exact beyond the
    // precision of double.
    if (ehInteiro(ta) && ehInteiro(tb)) {
        const qint64 x = inteiro(a);
        const qint64 y = inteiro(b);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (EhNumero(a) && EhNumero(b)) {
        const double x = real(a);
        const double y = real(b);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    // Dates are compared only when both values are QDateTime or both are QDate: first by date,
    // then by time of day. A QDateTime against a QDate falls through to text.
    if ((ta == QMetaType::QDateTime || ta == QMetaType::QDate) && ta == tb) {
        QDate da, db;
        QTime ha, hb;
        PartesDataHora(a, da, ha);
        PartesDataHora(b, db, hb);
        if (da != db)
            return da < db ? -1 : 1;
        return ha < hb ? -1 : (ha > hb ? 1 : 0);
    }
    // Everything else, mixed types included, is ordered by locale-aware comparison of toString.
    return QString::localeAwareCompare(a.toString(), b.toString());
}

