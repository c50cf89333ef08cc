#include "ui/gradelista.h"

#include "data/rowset.h"
#include "data/rowsetmodel.h"
#include "ui/delegategrade.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>

void PrepararGradeLista(QTableView *grade, RowSetModel *modelo)
{
    grade->setModel(modelo);
    grade->setItemDelegate(new TDelegateGrade(grade));
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->setSelectionMode(QAbstractItemView::SingleSelection);
    grade->verticalHeader()->hide();
    grade->verticalHeader()->setDefaultSectionSize(grade->fontMetrics().height() + 8);
    QHeaderView *titulos = grade->horizontalHeader();
    titulos->setSectionsClickable(true);
    titulos->setHighlightSections(false);
    titulos->setStretchLastSection(false);
    titulos->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Measured on the rows in sight: a list of tens of thousands of rows is not walked for it.
    titulos->setResizeContentsPrecision(0);
}

QWidget *ItemLegenda(const QColor &cor, const QString &texto, QWidget *pai)
{
    auto *item = new QWidget(pai);
    auto *linha = new QHBoxLayout(item);
    linha->setContentsMargins(0, 0, 0, 0);
    auto *amostra = new QLabel(item);
    amostra->setFixedSize(18, 14);
    amostra->setStyleSheet(QStringLiteral("background: %1; border: 1px solid #7a8290;").arg(cor.name()));
    linha->addWidget(amostra);
    linha->addWidget(new QLabel(texto, item));
    return item;
}

RowSet LinhasDaGrade(const RowSet &linhas, const QList<TColunaGrade> &colunas)
{
    RowSet grade;
    QList<int> origem;
    for (const TColunaGrade &coluna : colunas) {
        const QString nome = QString::fromLatin1(coluna.nome);
        const int indice = linhas.IndiceColuna(nome);
        origem.append(indice);
        ColunaRowSet nova;
        nova.nome = nome;
        nova.tipo = indice >= 0 ? linhas.Coluna(indice).tipo : QMetaType(QMetaType::Int);
        nova.rotulo = QString::fromUtf8(coluna.titulo);
        nova.formato = QString::fromLatin1(coluna.formato);
        nova.visivel = coluna.visivel;
        grade.AdicionarColuna(nova);
    }
    for (int i = 0; i < linhas.QuantidadeLinhas(); ++i) {
        QList<QVariant> valores;
        valores.reserve(origem.size());
        for (const int indice : origem)
            valores.append(indice >= 0 ? linhas.Valor(i, indice) : QVariant(0));
        grade.AdicionarLinha(valores);
    }
    return grade;
}
