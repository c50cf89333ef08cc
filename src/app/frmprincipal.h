#pragma once

#include <QMainWindow>

class QLabel;
class QMdiArea;
class QTimer;
class TdmPrincipal;

// The program's frame: child windows live in its work area; the status bar shows the
// version, the database, the session user and the clock.
class TfrmPrincipal : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int vgCodigoModulo = 8;

    explicit TfrmPrincipal(TdmPrincipal &dm, QWidget *parent = nullptr);

    QString TextoPainel(int painel) const;

protected:
    void resizeEvent(QResizeEvent *evento) override;

private:
    void atualizarRelogio();
    void centralizarLogo();

    QMdiArea *vlArea;
    QLabel *ImgLogo;
    QLabel *vlPaineis[4];
    QTimer *Timer1;
};
