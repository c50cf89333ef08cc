/*
 * Fills a combo box with record texts whose item data are the record codes, and reads or sets the
 * choice by code, with the combo box's signals blocked while filling or setting.
 */
#include "ui/listacodigos.h"

#include "data/rowset.h"

#include <QComboBox>
#include <QSignalBlocker>

void PreencherListaCodigos(QComboBox *lista, const RowSet &linhas, const QString &colunaCodigo,
                           const std::function<QString(const RowSet &, int)> &texto, const QString &primeiro)
{
    const QSignalBlocker bloqueio(lista);
    lista->clear();
    if (!primeiro.isEmpty())
        lista->addItem(primeiro, QVariant::fromValue(qint64(0)));
    for (int i = 0; i < linhas.QuantidadeLinhas(); ++i)
        lista->addItem(texto(linhas, i), QVariant::fromValue(linhas.Inteiro(i, colunaCodigo)));
    // No rows and no first item leave index -1, which CodigoEscolhido reads as 0.
    lista->setCurrentIndex(lista->count() > 0 ? 0 : -1);
}

qint64 CodigoEscolhido(const QComboBox *lista)
{
    return lista->currentIndex() < 0 ? 0 : lista->currentData().toLongLong();
}

bool EscolherCodigo(QComboBox *lista, qint64 codigo)
{
    // A code held by several items finds the first of them.
    const int item = lista->findData(QVariant::fromValue(codigo));
    if (item < 0)
        return false;
    const QSignalBlocker bloqueio(lista);
    lista->setCurrentIndex(item);
    return true;
}
