# What the browser's platform code needs at link time: the browser's fetch,
# the data folder on IndexedDB (pre.js), a heap that grows, and the two
# helpers of SDL's audio code that only emscripten's own SDL port pulls in
# (without them the frame loop dies at the first tap).
target_link_libraries(engine_platform PUBLIC Freetype::Freetype)
target_link_options(engine_platform INTERFACE
    -sFETCH=1 -lidbfs.js -sFORCE_FILESYSTEM=1 -sALLOW_MEMORY_GROWTH=1
    -sMAXIMUM_MEMORY=1073741824
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_LIST_DIR}/library-funcs.json
    "SHELL:--pre-js ${CMAKE_CURRENT_LIST_DIR}/pre.js")
if(TINTWELL_WEB_THREADS)
    # Workers made before they are needed, and no more: a worker made later
    # starts only once the page's own thread is free, so a join there would
    # wait for ever. Past the pool a thread is refused, and the app's
    # fallback (the work on this thread) takes over.
    target_link_options(engine_platform INTERFACE -sPTHREAD_POOL_SIZE=6
                        -sPTHREAD_POOL_SIZE_STRICT=2)
endif()
