#pragma once

// What the window benchmarks share: the program as a workstation runs it (the database of a
// program directory, the main window with user 3 logged in, the desktop's files, sounds and
// browser), with refusals counted instead of shown, since a box would stop the measurement.

#include "access/usuario.h"
#include "app/frmprincipal.h"
#include "data/dmprincipal.h"
#include "ui/autorizador.h"
#include "ui/servicoarquivoqt.h"
#include "ui/servicomensagemjanela.h"
#include "ui/servicosomqt.h"
#include "ui/servicourlqt.h"

#include <QStringList>

class TAplicacaoVexo;

class MensagensContadas : public IServicoMensagemJanela
{
public:
    void Erro(const QString &texto, const QString &) override { erros.append(texto); }
    void Informacao(const QString &, const QString &) override {}
    void Aviso(const QString &, const QString &) override {}
    bool Pergunta(const QString &, const QString &, TRespostaPadrao) override { return true; }
    bool Confirmar(const QString &, const QString &, TIconeMensagem, TRespostaPadrao) override { return true; }
    QStringList erros;
};

class AutorizadorNenhum : public IAutorizador
{
public:
    std::unique_ptr<TUsuario> SolicitarAutorizacao(TFabricaJanelas &, QWidget *) override { return nullptr; }
};

// Connected to the installation in `dir` while it lives; the windows it makes must go first.
class ProgramaDoBench
{
public:
    ProgramaDoBench(TAplicacaoVexo &app, const QString &dir);
    ~ProgramaDoBench();

    TdmPrincipal dm;
    MensagensContadas mensagens;
    TServicoArquivoQt arquivos;
    TServicoSomQt som;
    TServicoUrlQt url;
    AutorizadorNenhum autorizador;
    std::unique_ptr<TfrmPrincipal> principal;

private:
    TAplicacaoVexo &vlApp;
};
