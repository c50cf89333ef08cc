#include "data/rowset.h"

#include "log/errovexo.h"

#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>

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
        rs.vlLinhas.append(std::move(valores));
    }
    return rs;
}

void RowSet::AdicionarColuna(const ColunaRowSet &coluna)
{
    vlIndice.insert(coluna.nome.toLower(), int(vlColunas.size()));
    vlColunas.append(coluna);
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
    valores.resize(vlColunas.size());
    vlLinhas.append(std::move(valores));
    return int(vlLinhas.size()) - 1;
}

qint64 RowSet::Inteiro(int linha, const QString &nome) const
{
    const QVariant v = Valor(linha, nome);
    return v.isNull() ? 0 : v.toLongLong();
}

double RowSet::Real(int linha, const QString &nome) const
{
    const QVariant v = Valor(linha, nome);
    return v.isNull() ? 0.0 : v.toDouble();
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
    vlLinhas[linha][IndiceObrigatorio(nome)] = valor;
}

QDateTime RowSet::ParaDataHora(const QVariant &valor)
{
    if (valor.isNull())
        return {};
    if (valor.metaType().id() == QMetaType::QDateTime)
        return valor.toDateTime();
    if (valor.metaType().id() == QMetaType::QDate)
        return valor.toDate().startOfDay();
    const QString texto = valor.toString().trimmed();
    for (const char *formato : {"yyyy-MM-dd HH:mm:ss.zzz", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm",
                                "yyyy-MM-ddTHH:mm:ss.zzz", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd"}) {
        const QDateTime momento = QDateTime::fromString(texto, QString::fromLatin1(formato));
        if (momento.isValid())
            return momento;
    }
    return QDateTime::fromString(texto, Qt::ISODateWithMs);
}

int RowSet::Localizar(const QString &coluna, const QVariant &valor) const
{
    const int indice = IndiceObrigatorio(coluna);
    for (int i = 0; i < QuantidadeLinhas(); ++i) {
        if (RowSet::CompararValores(vlLinhas.at(i).at(indice), valor) == 0)
            return i;
    }
    return -1;
}

void RowSet::Ordenar(const QString &nomes)
{
    QList<int> chaves;
    for (const QString &nome : nomes.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const int coluna = IndiceColuna(nome.trimmed());
        if (coluna >= 0)
            chaves.append(coluna);
    }
    if (chaves.isEmpty())
        return;
    std::stable_sort(vlLinhas.begin(), vlLinhas.end(), [&chaves](const QList<QVariant> &a, const QList<QVariant> &b) {
        for (const int coluna : chaves) {
            const int c = RowSet::CompararValores(a.at(coluna), b.at(coluna));
            if (c != 0)
                return c < 0;
        }
        return false;
    });
}

int RowSet::CompararValores(const QVariant &a, const QVariant &b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull() ? 0 : (a.isNull() ? -1 : 1);
    if (EhNumero(a) && EhNumero(b)) {
        const double x = a.toDouble();
        const double y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    const int ta = a.metaType().id();
    if ((ta == QMetaType::QDateTime || ta == QMetaType::QDate) && ta == b.metaType().id()) {
        const QDateTime x = ParaDataHora(a);
        const QDateTime y = ParaDataHora(b);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    return QString::localeAwareCompare(a.toString(), b.toString());
}

bool RowSet::EhNumero(const QVariant &valor)
{
    switch (valor.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::Long:
        return true;
    default:
        return false;
    }
}
