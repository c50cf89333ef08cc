#pragma once

#include <QString>
#include <functional>

class QComboBox;
class RowSet;

// A drop-down of records: each item shows the text a person reads and carries the record's code
// as its data, so that a choice is found again by code, never by its text (two drivers may
// share a name, and a plate is not always eight characters).
//
// The rows in their order, after an optional first item (such as "Todos") whose code is 0; the
// first item is chosen. No signal of the drop-down is sent while it is filled.
void PreencherListaCodigos(QComboBox *lista, const RowSet &linhas, const QString &colunaCodigo,
                           const std::function<QString(const RowSet &, int)> &texto, const QString &primeiro = QString());
// The code of the chosen item: 0 for none and for the first item of "all".
qint64 CodigoEscolhido(const QComboBox *lista);
// Chooses the item of the code, without sending the drop-down's signals; false (and the choice
// unchanged) when no item has it.
bool EscolherCodigo(QComboBox *lista, qint64 codigo);
