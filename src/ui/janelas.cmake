# Sources of the standard window family and the dialogs built on it (vexo_ui), added with target_sources.
target_sources(vexo_ui PRIVATE
    # The application's guard, the house look and the pictures.
    ${CMAKE_CURRENT_LIST_DIR}/aplicacaovexo.h ${CMAKE_CURRENT_LIST_DIR}/aplicacaovexo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/estilovexo.h ${CMAKE_CURRENT_LIST_DIR}/estilovexo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/imagensvexo.h ${CMAKE_CURRENT_LIST_DIR}/imagensvexo.cpp
    # The services the windows use instead of the desktop.
    ${CMAKE_CURRENT_LIST_DIR}/servicomensagemjanela.h
    ${CMAKE_CURRENT_LIST_DIR}/servicomensagemjanelaqt.h ${CMAKE_CURRENT_LIST_DIR}/servicomensagemjanelaqt.cpp
    ${CMAKE_CURRENT_LIST_DIR}/servicourl.h
    ${CMAKE_CURRENT_LIST_DIR}/servicourlqt.h ${CMAKE_CURRENT_LIST_DIR}/servicourlqt.cpp
    ${CMAKE_CURRENT_LIST_DIR}/autorizador.h
    ${CMAKE_CURRENT_LIST_DIR}/janelaprincipal.h
    # The standard window, its factory and the toolbar it offers its actions to.
    ${CMAKE_CURRENT_LIST_DIR}/atalhos.h
    ${CMAKE_CURRENT_LIST_DIR}/previateclado.h ${CMAKE_CURRENT_LIST_DIR}/previateclado.cpp
    ${CMAKE_CURRENT_LIST_DIR}/limiteerros.h ${CMAKE_CURRENT_LIST_DIR}/limiteerros.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frmpadrao.h ${CMAKE_CURRENT_LIST_DIR}/frmpadrao.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fabricajanelas.h
    ${CMAKE_CURRENT_LIST_DIR}/barraatalhos.h ${CMAKE_CURRENT_LIST_DIR}/barraatalhos.cpp
    ${CMAKE_CURRENT_LIST_DIR}/delegategrade.h ${CMAKE_CURRENT_LIST_DIR}/delegategrade.cpp
    ${CMAKE_CURRENT_LIST_DIR}/gradelista.h ${CMAKE_CURRENT_LIST_DIR}/gradelista.cpp
    ${CMAKE_CURRENT_LIST_DIR}/proxyrowset.h ${CMAKE_CURRENT_LIST_DIR}/proxyrowset.cpp
    # The search dialogs.
    ${CMAKE_CURRENT_LIST_DIR}/frmpadraopesquisar.h ${CMAKE_CURRENT_LIST_DIR}/frmpadraopesquisar.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frmusuariopesquisar.h ${CMAKE_CURRENT_LIST_DIR}/frmusuariopesquisar.cpp
    # The frame's small windows: wait indicator, about box, release notes.
    ${CMAKE_CURRENT_LIST_DIR}/frmaguarde.h ${CMAKE_CURRENT_LIST_DIR}/frmaguarde.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../app/frmsobre.h ${CMAKE_CURRENT_LIST_DIR}/../app/frmsobre.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../app/frmnotasversaopadrao.h ${CMAKE_CURRENT_LIST_DIR}/../app/frmnotasversaopadrao.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../app/frmnotasversao.h ${CMAKE_CURRENT_LIST_DIR}/../app/frmnotasversao.cpp
)
# Login, supervisor authorisation and password change.
target_sources(vexo_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/../access/frmlogin.h ${CMAKE_CURRENT_LIST_DIR}/../access/frmlogin.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../access/frmusuariovalidar.h ${CMAKE_CURRENT_LIST_DIR}/../access/frmusuariovalidar.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../access/frmusuarioalterarsenha.h ${CMAKE_CURRENT_LIST_DIR}/../access/frmusuarioalterarsenha.cpp
)
# The main window's frame and the workstation settings.
target_sources(vexo_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/../app/frmpadraoprincipal.h ${CMAKE_CURRENT_LIST_DIR}/../app/frmpadraoprincipal.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../app/miniaturasjanelas.h ${CMAKE_CURRENT_LIST_DIR}/../app/miniaturasjanelas.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frmconfigurarestacao.h ${CMAKE_CURRENT_LIST_DIR}/frmconfigurarestacao.cpp
)
# The route and customer searches.
target_sources(vexo_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/maiusculas.h
    ${CMAKE_CURRENT_LIST_DIR}/../transport/frmrotapesquisar.h ${CMAKE_CURRENT_LIST_DIR}/../transport/frmrotapesquisar.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../transport/frmclientepesquisar.h ${CMAKE_CURRENT_LIST_DIR}/../transport/frmclientepesquisar.cpp
)
# The outbound windows.
target_sources(vexo_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/../outbound/frmsaidaregistrarexpedicao.h ${CMAKE_CURRENT_LIST_DIR}/../outbound/frmsaidaregistrarexpedicao.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../outbound/frmsaidaintegrarerp.h ${CMAKE_CURRENT_LIST_DIR}/../outbound/frmsaidaintegrarerp.cpp
)
