# Sources of src/boxes/labels: the core part goes into vexo_core, the preview (QtGui, zint)
# into vexo_ui. Included by src/CMakeLists.txt after both targets exist.
