# The web build (emcmake; tools/web/build): the game as wishorb.js and
# wishorb.wasm, its files packed in wishorb.data, and the page around them
# (tools/web/page/), all in ${CMAKE_BINARY_DIR}/web/. `cmake --build . --target web`.

# The atlases, sounds and fonts are the same for every build: a native tree's
# may be packed as they are instead of being made again here.
set(WF_WEB_ASSETS "" CACHE PATH "Generated assets of a native build tree to pack (empty: this tree's own)")
if(WF_WEB_ASSETS)
  set(WF_WEB_PACKED_ASSETS ${WF_WEB_ASSETS})
else()
  set(WF_WEB_PACKED_ASSETS ${WF_GENERATED_ASSETS})
  add_dependencies(wishorb assets)
endif()

# The page is downloaded before it plays: the web build is built for size.
string(REPLACE "-O2" "-Os" CMAKE_CXX_FLAGS_RELEASE "${CMAKE_CXX_FLAGS_RELEASE}")
string(REPLACE "-O2" "-Os" CMAKE_C_FLAGS_RELEASE "${CMAKE_C_FLAGS_RELEASE}")
target_link_options(wishorb PRIVATE -Os)

set(WF_WEB_DIR ${CMAKE_BINARY_DIR}/web)
set(WF_WEB_PAGE ${CMAKE_SOURCE_DIR}/tools/web/page)
set_target_properties(wishorb PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${WF_WEB_DIR})
target_link_options(wishorb PRIVATE
  # Levels hold their atlases in memory; a phone gives a page what it asks for as it grows.
  -sINITIAL_MEMORY=64MB -sALLOW_MEMORY_GROWTH=1
  -sENVIRONMENT=web -sFORCE_FILESYSTEM=1
  # The stored progress lives in the browser's IndexedDB (tools/web/page/pre.js).
  -lidbfs.js
  # What the data's loader (file_packager) and the page call.
  -sEXPORTED_RUNTIME_METHODS=FS,ccall,UTF8ToString,addRunDependency,removeRunDependency,FS_createPath,FS_createDataFile,FS_createPreloadedFile,FS_unlink
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free
  # SDL's sound for the browser calls these from its own JavaScript (their
  # names begin with "$", which a file keeps from the shell and make).
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/tools/web/sdl-js-functions.json
  --pre-js ${WF_WEB_PAGE}/pre.js)
set_property(TARGET wishorb APPEND PROPERTY LINK_DEPENDS ${WF_WEB_PAGE}/pre.js)

find_program(WF_RSVG_CONVERT rsvg-convert REQUIRED)
add_custom_target(web ALL
  COMMAND python3 ${CMAKE_SOURCE_DIR}/tools/web/pack.py
          --out ${WF_WEB_DIR} --page ${WF_WEB_PAGE}
          --generated ${WF_WEB_PACKED_ASSETS} --source ${WF_SOURCE_ASSETS}
          --packager ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py --rsvg ${WF_RSVG_CONVERT}
  DEPENDS wishorb
  COMMENT "Packing the game's files and the page in ${WF_WEB_DIR}"
  VERBATIM)
