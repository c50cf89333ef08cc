/*
 * Sets the program directory, points the global dmPrincipal at the owned connection and connects,
 * routes the application's messages to the counting service, and builds the main window with user
 * 3. The destructor undoes these steps in reverse order.
 */
#include "programabench.h"

#include "access/usuario.h"
#include "log/diretorioprograma.h"
#include "ui/aplicacaovexo.h"

ProgramaDoBench::ProgramaDoBench(TAplicacaoVexo &app, const QString &dir) : vlApp(app)
{
    DefinirDiretorioPrograma(dir);
    dmPrincipal = &dm;
    dm.Conectar();
    vlApp.DefinirMensagens(&mensagens);
    principal = std::make_unique<TfrmPrincipal>(dm, TServicosJanela{mensagens, arquivos, som, url, autorizador});
    principal->vgUsuario = TUsuario::PegarUsuario(3);
}

ProgramaDoBench::~ProgramaDoBench()
{
    vlApp.DefinirMensagens(nullptr);
    principal->vgUsuario.reset();
    principal.reset();
    dmPrincipal = nullptr;
}
