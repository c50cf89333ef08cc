# Sources of the standard window family and the dialogs built on it (vexo_ui), added with target_sources.
