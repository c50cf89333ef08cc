/*
 * Places a caption and its field in two consecutive grid rows; for example, linha 2 puts the
 * caption in row 2 and the field in row 3.
 */
#include "ui/camporotulado.h"

#include <QGridLayout>
#include <QLabel>

QLabel *CampoRotulado(QGridLayout *grade, int linha, int coluna, const QString &texto, QWidget *controle, int colunas)
{
    auto *rotulo = new QLabel(texto, controle->parentWidget());
    rotulo->setBuddy(controle);
    grade->addWidget(rotulo, linha, coluna, 1, colunas);
    grade->addWidget(controle, linha + 1, coluna, 1, colunas);
    return rotulo;
}
