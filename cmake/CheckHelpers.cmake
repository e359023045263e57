# What the source checks (run with cmake -P) share.

# tintwell_source_files(out source_dir folders...): every .h and .cpp below
# the folders, relative to source_dir, sorted.
function(tintwell_source_files out source_dir)
    set(files "")
    foreach(folder ${ARGN})
        file(GLOB_RECURSE found RELATIVE ${source_dir} ${source_dir}/${folder}/*.h
             ${source_dir}/${folder}/*.cpp)
        list(APPEND files ${found})
    endforeach()
    list(SORT files)
    set(${out} ${files} PARENT_SCOPE)
endfunction()

# tintwell_read_layers(file): reads the layers the configure step wrote
# (TINTWELL_LAYERS, "name|folder|dep,dep" each) into `names` and, per layer,
# `dir_<name>` and `deps_<name>`.
macro(tintwell_read_layers file)
    include(${file})
    set(names "")
    foreach(entry ${TINTWELL_LAYERS})
        string(REPLACE "|" ";" parts "${entry}")
        list(GET parts 0 name)
        list(GET parts 1 dir)
        list(GET parts 2 deps)
        string(REPLACE "," ";" deps "${deps}")
        list(APPEND names ${name})
        set(dir_${name} "${dir}")
        set(deps_${name} "${deps}")
    endforeach()
endmacro()
