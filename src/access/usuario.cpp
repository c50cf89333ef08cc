/*
 * Loads users and their functions, stores new passwords and runs the login checks, all through
 * TdmUsuario statements on dmPrincipal. When reading, PegarUsuario restores NULs with senhaGravada
 * and unscrambles the stored text with Criptografar. When writing, AlterarSenha scrambles with
 * Criptografar before senhaParaGravar replaces the NULs. Criptografar therefore serves in both
 * directions, and callers compare Senha in clear.
 */
#include "access/usuario.h"

#include "access/dmusuario.h"
#include "data/dmprincipal.h"
#include "data/unidadetransacao.h"
#include "log/errovexo.h"
#include "util/criptografia.h"
#include "util/textos.h"

namespace {

// A scrambled password holds a NUL wherever the password has the character whose code is the
// key's combined code. Databases whose texts cannot keep a NUL store U+2400 (the symbol for
// NUL) in its place; the stored form elsewhere is the one the suite's other programs read.
constexpr char16_t simboloNul = 0x2400;

QString senhaParaGravar(QString embaralhada)
{
    // Only dialects that report they cannot keep a NUL get the substitution; the others store the
    // scrambled text unchanged.
    if (!dmPrincipal->dialeto().TextoAceitaNul())
        embaralhada.replace(QChar(u'\0'), QChar(simboloNul));
    return embaralhada;
}

QString senhaGravada(QString gravada)
{
    if (!dmPrincipal->dialeto().TextoAceitaNul())
        gravada.replace(QChar(simboloNul), QChar(u'\0'));
    return gravada;
}

} // namespace

RowSet TUsuario::Pesquisar(QString pCodigo, QString pNome)
{
    CuringaSeVazio(pCodigo);
    pNome = pNome.trimmed();
    // A name of " jo " becomes "%jo%"; a blank name becomes "%", which matches every name.
    pNome = pNome.isEmpty() ? QStringLiteral("%") : QLatin1Char('%') + pNome + QLatin1Char('%');
    TConsulta consulta = TdmUsuario::qryPesquisar();
    consulta.Param(QStringLiteral("pCdUsuario"), pCodigo).Param(QStringLiteral("pNmUsuario"), pNome);
    return dmPrincipal->Abrir(consulta);
}

std::unique_ptr<TUsuario> TUsuario::PegarUsuario(int pCodigo)
{
    TConsulta consulta = TdmUsuario::qryPegarUsuario();
    consulta.Param(QStringLiteral("pCdUsuario"), pCodigo);
    const RowSet linhas = dmPrincipal->Abrir(consulta);
    if (linhas.Vazio())
        GerarErro(QStringLiteral("Usuário não encontrado!"));

    auto usuario = std::make_unique<TUsuario>();
    usuario->Codigo = int(linhas.Inteiro(0, QStringLiteral("cdUsuario")));
    usuario->Nome = linhas.Texto(0, QStringLiteral("nmUsuario"));
    // The stored text first gets its NULs back and is then unscrambled, the reverse of the order
    // used in AlterarSenha.
    usuario->Senha = Criptografar(senhaGravada(linhas.Texto(0, QStringLiteral("Senha"))));
    usuario->Perfil.Codigo = int(linhas.Inteiro(0, QStringLiteral("cdPerfil")));
    usuario->Perfil.Nome = linhas.Texto(0, QStringLiteral("nmPerfil"));
    usuario->Status.Codigo = int(linhas.Inteiro(0, QStringLiteral("cdUsuarioStatus")));
    usuario->Status.Nome = linhas.Texto(0, QStringLiteral("nmUsuarioStatus"));

    // A second query loads the functions into the RowSet that TemFuncao scans.
    TConsulta funcoes = TdmUsuario::qryListarFuncoes();
    funcoes.Param(QStringLiteral("pCdUsuario"), pCodigo);
    usuario->Funcoes = dmPrincipal->Abrir(funcoes);
    return usuario;
}

void TUsuario::AlterarSenha(int pCodigo, const QString &pNovaSenha)
{
    TConsulta consulta = TdmUsuario::qryAlterarSenha();
    // The password is scrambled first, then its NULs are substituted for the dialect.
    consulta.Param(QStringLiteral("pNovaSenha"), senhaParaGravar(Criptografar(pNovaSenha)))
        .Param(QStringLiteral("pCdUsuario"), pCodigo);
    // The commit happens only after Executar returns; a raised error leaves Confirmar unreached.
    UnidadeTransacao unidade;
    dmPrincipal->Executar(consulta);
    unidade.Confirmar();
}

QString TUsuario::ServerBD()
{
    const RowSet linhas = dmPrincipal->Abrir(TdmUsuario::QryVersaoBD());
    const QString servidor = dmPrincipal->NomeServidor() + QStringLiteral(" / ") + dmPrincipal->NomeBanco();
    // Only the first row of the version query is read, and the three lines are joined with CR LF.
    return QStringLiteral("Servidor: ") + servidor + QStringLiteral("\r\n") + linhas.Texto(0, QStringLiteral("Versao"))
           + QStringLiteral("\r\n") + linhas.Texto(0, QStringLiteral("Nivel")) + QStringLiteral("  ")
           + linhas.Texto(0, QStringLiteral("Edicao"));
}

void TUsuario::ValidarAcesso(int pCodigoModulo, const QString &pSenha) const
{
    // An exact, case-sensitive comparison with the unscrambled password; it runs before the module
    // query, so a wrong password costs no database access.
    if (pSenha != Senha)
        GerarErro(QStringLiteral("Senha inválida!"));
    if (Status.Codigo == TUsuarioStatus::Inativo)
        GerarErro(QStringLiteral("Usuário inativo!\rO usuário informado está com o seu acesso inativado!"));
    TConsulta consulta = TdmUsuario::qryValidarModulo();
    consulta.Param(QStringLiteral("pCdUsuario"), Codigo).Param(QStringLiteral("pCdModulo"), pCodigoModulo);
    // Any row returned grants access to the module; no rows refuses it.
    if (dmPrincipal->Abrir(consulta).Vazio())
        GerarErro(QStringLiteral("Acesso não permitido!\rO usuário informado não tem permissão para acessar este Módulo."));
}

bool TUsuario::TemFuncao(int cdFuncao) const
{
    // A linear scan over the functions PegarUsuario loaded; an empty RowSet yields false.
    for (int i = 0; i < Funcoes.QuantidadeLinhas(); ++i) {
        if (Funcoes.Inteiro(i, QStringLiteral("cdFuncao")) == cdFuncao)
            return true;
    }
    return false;
}
