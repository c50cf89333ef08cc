#pragma once

#include <QDialog>

class QLabel;

// The about box of the "&Sair" menu: the suite's mark and maker on the dark purple panel with
// the rights notice, the module's name and version on the right. Esc closes it.
class TfrmSobre : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmSobre(QWidget *parent = nullptr);

    QLabel *Image1;
    QLabel *Label3;
    QLabel *lblDireitos;
    QLabel *lblModulo;
    QLabel *lblVersao;

protected:
    void keyPressEvent(QKeyEvent *evento) override;
    void keyReleaseEvent(QKeyEvent *evento) override;
};
