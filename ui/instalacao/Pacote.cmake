# The Debian package: `cpack -G DEB` in a build folder, after building the program.
set(CPACK_PACKAGE_NAME qtz8270)
set(CPACK_PACKAGE_VENDOR "QTZ8270")
set(CPACK_PACKAGE_CONTACT "QTZ8270 maintainers <maintainers@users.noreply.c-seed-270a3e84.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Bancada de computação gráfica")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Uma bancada de computação gráfica interativa, em português: pontos, retas,\n"
       "polígonos, curvas de Bézier e B-spline, sólidos em wireframe e superfícies\n"
       "bicúbicas, vistos por uma window com recorte e projeção paralela ou\n"
       "perspectiva. Abre e salva cenas (.qtz), importa e exporta modelos OBJ e\n"
       "exporta a imagem em PNG ou SVG.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
# The libraries come from the program itself; the font is the one its forms ask for.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
include(CPack)
