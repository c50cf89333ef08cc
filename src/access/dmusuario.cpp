/*
 * Builds the statements for users, permissions and statuses. Where the SQL differs between servers
 * (integer as text, case-insensitive LIKE, the version query), the text is taken from
 * dmPrincipal's dialect, so dmPrincipal must be set before these calls.
 */
#include "access/dmusuario.h"

#include "data/dmprincipal.h"

namespace {
// Wraps an integer column in the dialect's conversion to text so it can be matched with LIKE.
QString comoTexto(const QString &coluna)
{
    return dmPrincipal->dialeto().InteiroComoTexto(coluna);
}
} // namespace

TConsulta TdmUsuario::qryPesquisar()
{
    // The code is compared as text, so the pattern '1%' matches 1, 10 and 123. The name is matched
    // with the dialect's case-insensitive LIKE operator. No password column is selected.
    return TConsulta(QStringLiteral("qryPesquisar"),
                     QStringLiteral("SELECT u.cdUsuario, u.nmUsuario, u.cdPerfil, p.nmPerfil, u.cdUsuarioStatus, "
                                    "s.nmUsuarioStatus "
                                    "FROM tbUsuario u "
                                    "JOIN tbUsuarioPerfil p ON p.cdPerfil = u.cdPerfil "
                                    "JOIN tbUsuarioStatus s ON s.cdUsuarioStatus = u.cdUsuarioStatus "
                                    "WHERE %1 LIKE :pCdUsuario AND u.nmUsuario %2 :pNmUsuario "
                                    "ORDER BY u.nmUsuario")
                         .arg(comoTexto(QStringLiteral("u.cdUsuario")), dmPrincipal->dialeto().LikeSemCaixa()));
}

TConsulta TdmUsuario::qryPegarUsuario()
{
    return TConsulta(QStringLiteral("qryPegarUsuario"),
                     QStringLiteral("SELECT u.cdUsuario, u.nmUsuario, u.Senha, u.cdPerfil, p.nmPerfil, "
                                    "u.cdUsuarioStatus, s.nmUsuarioStatus "
                                    "FROM tbUsuario u "
                                    "JOIN tbUsuarioPerfil p ON p.cdPerfil = u.cdPerfil "
                                    "JOIN tbUsuarioStatus s ON s.cdUsuarioStatus = u.cdUsuarioStatus "
                                    "WHERE u.cdUsuario = :pCdUsuario"));
}

TConsulta TdmUsuario::qryListarFuncoes()
{
    // UNION drops duplicate rows, so a function granted both through the profile and to the user
    // directly appears once. ORDER BY 1 sorts the whole union by cdFuncao. pCdUsuario appears
    // twice in the text and is bound by name.
    return TConsulta(QStringLiteral("qryListarFuncoes"),
                     QStringLiteral("SELECT f.cdFuncao, f.nmFuncao "
                                    "FROM tbUsuario u "
                                    "JOIN tbUsuarioPerfil p ON p.cdPerfil = u.cdPerfil "
                                    "JOIN tbUsuarioPerfilFuncao pf ON pf.cdPerfil = p.cdPerfil "
                                    "JOIN tbFuncao f ON f.cdFuncao = pf.cdFuncao "
                                    "WHERE u.cdUsuario = :pCdUsuario "
                                    "UNION "
                                    "SELECT f.cdFuncao, f.nmFuncao "
                                    "FROM tbUsuarioFuncao uf "
                                    "JOIN tbFuncao f ON f.cdFuncao = uf.cdFuncao "
                                    "WHERE uf.cdUsuario = :pCdUsuario "
                                    "ORDER BY 1"));
}

TConsulta TdmUsuario::qryValidarModulo()
{
    // Both branches filter on the same module code, and UNION merges equal rows. The result is one
    // row when the module is granted either way and none when it is not.
    return TConsulta(QStringLiteral("qryValidarModulo"),
                     QStringLiteral("SELECT um.cdModulo "
                                    "FROM tbUsuario u "
                                    "JOIN tbUsuarioModulo um ON um.cdUsuario = u.cdUsuario "
                                    "WHERE u.cdUsuario = :pCdUsuario AND um.cdModulo = :pCdModulo "
                                    "UNION "
                                    "SELECT pm.cdModulo "
                                    "FROM tbUsuario u "
                                    "JOIN tbUsuarioPerfil p ON p.cdPerfil = u.cdPerfil "
                                    "JOIN tbUsuarioPerfilModulo pm ON pm.cdPerfil = p.cdPerfil "
                                    "WHERE u.cdUsuario = :pCdUsuario AND pm.cdModulo = :pCdModulo"));
}

TConsulta TdmUsuario::qryAlterarSenha()
{
    return TConsulta(QStringLiteral("qryAlterarSenha"),
                     QStringLiteral("UPDATE tbUsuario SET Senha = :pNovaSenha WHERE cdUsuario = :pCdUsuario"));
}

TConsulta TdmUsuario::QryVersaoBD()
{
    // The whole statement text is the dialect's version query; only the name is fixed here.
    return TConsulta(QStringLiteral("QryVersaoBD"), dmPrincipal->dialeto().ConsultaVersaoServidor());
}

// Statuses are listed in code order.
TConsulta TdmUsuarioStatus::qryListar()
{
    return TConsulta(QStringLiteral("qryListar"),
                     QStringLiteral("SELECT cdUsuarioStatus, nmUsuarioStatus FROM tbUsuarioStatus ORDER BY cdUsuarioStatus"));
}
