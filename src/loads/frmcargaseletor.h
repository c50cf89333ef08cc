#pragma once

#include <QObject>
#include <functional>

class QLineEdit;
class QPushButton;
class TfrmPadrao;

// The load picker of the load windows (loading, checking and delivery): the load code field,
// digits only, and its "..." button, which opens "Pesquisar Cargas". A code typed and left, or
// the load chosen in the search, goes to the window as a whole number (aoEscolher), which opens
// it; a code that is no whole number is refused in the window's name ("[TfrmCargaConferir] Código
// da Carga inválido!"). A change of the code while the field is enabled lets the load shown go
// (aoMudar). Everything runs inside the window's error boundary.
//
// The field and the button are the window's children: the window lays them out under its own
// caption, sizes the field and enables both with its idle state (Habilitar).
class TfrmCargaSeletor : public QObject
{
public:
    // aoEscolher: what the window does with the code of a load, typed and left or chosen in the
    // search; aoMudar: what it does when the code typed changes (the load shown is no longer the
    // field's).
    TfrmCargaSeletor(TfrmPadrao &janela, std::function<void(int)> aoEscolher, std::function<void()> aoMudar);

    QLineEdit *const edtCodigoCarga;
    QPushButton *const btnPesquisarCarga;

    // Whether leaving the field reads its code (always, when not given).
    std::function<bool()> lerAoSair;

    // "Pesquisar Cargas", while the button is enabled; the load chosen is read as if typed.
    void Pesquisar();
    // The load's code written in the field (0: the field emptied), which is no change of the
    // user's.
    void Mostrar(int codigo);
    // The load shown let go with the window's other fields: the field emptied, unless the user is
    // typing a code in it.
    void Largar();
    // Field and button together.
    void Habilitar(bool habilitado);

private:
    // The code of the text to aoEscolher: a blank text names no load; one that is no whole
    // number puts the focus back in the field and is refused.
    void ler(const QString &texto);

    TfrmPadrao &vlJanela;
    std::function<void(int)> vlAoEscolher;
    std::function<void()> vlAoMudar;
    bool vlMostrando = false;
};
