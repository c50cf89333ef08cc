# Label tests: vexo_teste_unidade(boxes/labels/tst_<unit> [UI]) lines.
vexo_teste_unidade(boxes/labels/tst_etiquetacaixaseparacao)
vexo_teste_unidade(boxes/labels/tst_portaimpressao)
vexo_teste_unidade(boxes/labels/tst_impressora)
vexo_teste_unidade(boxes/labels/tst_previewetiqueta UI)

# The ZPL label is checked against an independent renderer run by node (zpl-renderer-js).
target_compile_definitions(tst_etiquetacaixaseparacao PRIVATE
    RENDERIZADOR_ZPL="${CMAKE_CURRENT_LIST_DIR}/renderizarzpl.js")
