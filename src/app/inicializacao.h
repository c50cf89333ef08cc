#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class IRelogioSistema;
class IServicoMensagem;
class TdmPrincipal;

// The program's start-up up to its main window, in this order: the main data module opens
// both connections and sets the workstation clock from the server; the launch switch is
// checked; the report project is looked up. A fatal step shows its message and asks the
// program to end before the main window and the login; the program then leaves with
// CodigoSaidaInterrompida.
class TInicializacao
{
public:
    static constexpr int CodigoSaidaInterrompida = 1;
    // The report project file, next to the program (an empty file is a project without reports).
    static constexpr const char *NomeProjetoRelatorio = "VexoWMS.rav";

    TInicializacao(IServicoMensagem &mensagens, IRelogioSistema &relogio);
    ~TInicializacao();

    // argumentos: the command line after the program's own path. False when the program must end.
    bool Executar(const QStringList &argumentos, bool emDepuracao);

    bool TerminoSolicitado() const { return vlTerminoSolicitado; }
    bool EmDepuracao() const { return vlEmDepuracao; }
    // The report project file found, or empty.
    const QString &ProjetoRelatorio() const { return vlProjetoRelatorio; }
    TdmPrincipal *dm() const { return vlDm.get(); }

    // The program must be started by the suite's updater with "-vexo" as its first argument
    // (exactly, letter case included); a development run skips the check.
    static bool ChaveExecucaoValida(const QStringList &argumentos, bool emDepuracao);
    // VexoWMS.rav of the program directory, else the shared Comum folder of a development
    // tree three levels up; empty when neither is a file (::LocalizarProjetoRelatorio).
    static QString LocalizarProjetoRelatorio(const QString &diretorio);

private:
    bool conectar();

    IServicoMensagem &vlMensagens;
    IRelogioSistema &vlRelogio;
    std::unique_ptr<TdmPrincipal> vlDm;
    QString vlProjetoRelatorio;
    bool vlTerminoSolicitado = false;
    bool vlEmDepuracao = false;
};
