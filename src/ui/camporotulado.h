#pragma once

#include <QString>

class QGridLayout;
class QLabel;
class QWidget;

// A field under its caption in a grid of fields: the caption at (linha, coluna) and the field on
// the row below, both spanning `colunas` columns. The caption is the field's buddy, so its
// mnemonic and a click on it reach the field. Returns the caption (windows enable it with the
// field).
QLabel *CampoRotulado(QGridLayout *grade, int linha, int coluna, const QString &texto, QWidget *controle, int colunas = 1);
