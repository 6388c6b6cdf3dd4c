# Faster compiles. Most of the compile time of a source file here is spent
# parsing Qt's headers, so
# - the core, the toolkit layer, the editor's library and the renderer,
#   whose files include the
#   same Qt headers, are compiled four files to a unit (CV_UNITY); the
#   heaviest sources (the JSON mapping, the one-column design, the window's
#   layout) each on its own, as are the CV library's three heavy sources: in a
#   unit they would be the last step of the whole build. The meta-object code
#   of a class is compiled with its source file (`#include "moc_x.cpp"`), not
#   on its own;
# - each group of targets that is compiled with the same settings parses the
#   Qt headers once, into one precompiled header (CV_PCH):
#   cvcore        the core headers; cvcli reuses it (CV_PCH_LIBRARIES);
#   cvtoolkit,    the core and widget headers, when they are not compiled
#   cveditor      as units;
#   the tests     the same and a few test helpers, one header for the core
#                 (and cvtool) tests, one for the window tests.
# A source file still includes what it uses: CV_PCH=OFF builds without them,
# which shows a missing include. -Winvalid-pch (an error with CV_WERROR) stops
# the build where a target's settings drift away from the header it reuses.
option(CV_PCH "Use precompiled Qt headers" ON)
# A precompiled header is one step that the target's sources wait for: it
# pays where the machine compiles few sources at a time, and costs time where
# the core library's dozen sources all compile side by side. The tests, many
# and heavy, use theirs on any machine.
cmake_host_system_information(RESULT cv_logical_cores QUERY NUMBER_OF_LOGICAL_CORES)
if(cv_logical_cores LESS 8)
    set(cv_pch_libraries_default ON)
else()
    set(cv_pch_libraries_default OFF)
endif()
option(CV_PCH_LIBRARIES "Precompiled headers for cvcore and cvcli too (default: on with fewer than 8 cores)"
       ${cv_pch_libraries_default})
option(CV_UNITY "Compile the core, the toolkit, the editor's library and the renderer four sources to a unit" ON)

# cv_compile_in_units(TARGET [ALONE source...]): TARGET's sources go four to a
# unit, the ALONE ones each compiled by itself. Two sources of one library
# therefore must not define the same name in an unnamed namespace.
function(cv_compile_in_units target)
    if(NOT CV_UNITY)
        return()
    endif()
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "ALONE")
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 4)
    if(arg_ALONE)
        set_source_files_properties(${arg_ALONE} TARGET_DIRECTORY ${target}
                                    PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
endfunction()

cv_compile_in_units(cvcore ALONE ${CMAKE_SOURCE_DIR}/resume/cv_json_resume.cpp
                                 ${CMAKE_SOURCE_DIR}/export/one_column_design.cpp)
cv_compile_in_units(cvtoolkit)
cv_compile_in_units(cveditor ALONE ${CMAKE_SOURCE_DIR}/app/creat_cv_layout.cpp)

set(CV_PCH_CORE_HEADERS
    <QByteArray> <QString> <QStringList> <QStringView> <QList> <QHash> <QSet>
    <QFile> <QFileInfo> <QDir> <QSaveFile> <QTemporaryFile> <QDateTime>
    <QStringDecoder> <QStringEncoder> <QJsonArray> <QJsonDocument> <QJsonObject>
    <QJsonValue> <QCoreApplication>
    <array> <functional> <memory> <optional> <span> <utility> <vector>)
set(CV_PCH_WIDGET_HEADERS
    <QApplication> <QWidget> <QMainWindow> <QLabel> <QLineEdit> <QComboBox>
    <QPushButton> <QRadioButton> <QMenu> <QMenuBar> <QAction> <QMessageBox>
    <QPainter> <QPixmap> <QImage> <QFont> <QFontMetricsF> <QKeyEvent> <QMouseEvent>
    <QTimer> <QStyle>)
set(CV_PCH_TEST_HEADERS <QTemporaryDir> <QProcess> <QRegularExpression>)

if(CV_PCH)
    target_compile_options(cv_warnings INTERFACE -Winvalid-pch)
endif()
if(CV_PCH AND CV_PCH_LIBRARIES)
    target_precompile_headers(cvcore PRIVATE ${CV_PCH_CORE_HEADERS})
    # cvtoolkit and cveditor, compiled as a few units, parse the headers a
    # few times only: making a header first would cost them more than it
    # saves. The editor reuses the toolkit's header.
    if(NOT CV_UNITY)
        target_precompile_headers(cvtoolkit PRIVATE ${CV_PCH_CORE_HEADERS} ${CV_PCH_WIDGET_HEADERS})
        target_precompile_headers(cveditor REUSE_FROM cvtoolkit)
    endif()
endif()

# cv_reuse_pch(TARGET FROM): TARGET, compiled with the settings of FROM,
# reuses its precompiled header (a library's, see CV_PCH_LIBRARIES).
function(cv_reuse_pch target from)
    if(CV_PCH AND CV_PCH_LIBRARIES)
        target_precompile_headers(${target} REUSE_FROM ${from})
    endif()
endfunction()

# cv_use_test_pch(TARGET core|window): a test reuses the precompiled header
# of its kind, made on first use by an object library that links cvcore or
# cveditor. It does not link Qt Test, whose definitions name each test's own
# folder: they would make the header valid in one folder only, and no
# header in it reads them.
function(cv_use_test_pch target kind)
    if(NOT CV_PCH)
        return()
    endif()
    set(host cv_pch_${kind}_tests)
    if(NOT TARGET ${host})
        # A source of its own, which only includes the header: a target
        # without sources makes none.
        set(source ${CMAKE_BINARY_DIR}/${host}.cpp)
        if(NOT EXISTS ${source})
            file(WRITE ${source} "// The precompiled header of the ${kind} tests, nothing else.\n")
        endif()
        add_library(${host} OBJECT ${source})
        set(headers ${CV_PCH_CORE_HEADERS} ${CV_PCH_TEST_HEADERS})
        if(kind STREQUAL "window")
            target_link_libraries(${host} PRIVATE cveditor cv_warnings)
            list(APPEND headers ${CV_PCH_WIDGET_HEADERS})
        else()
            target_link_libraries(${host} PRIVATE cvcore cv_warnings)
        endif()
        target_precompile_headers(${host} PRIVATE ${headers})
    endif()
    target_precompile_headers(${target} REUSE_FROM ${host})
endfunction()
