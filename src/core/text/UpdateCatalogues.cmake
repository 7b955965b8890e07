# Run by the po-update target: merges each extracted template into its folder's catalogues.
file(GLOB templates ${POT_DIR}/*.pot)
foreach(template ${templates})
  get_filename_component(folder ${template} NAME_WE)
  file(STRINGS ${template} ids REGEX "^msgid \"..*\"|^msgid \"\"$")
  list(LENGTH ids count)
  if(count LESS 2)  # the header alone: nothing to translate
    continue()
  endif()
  foreach(language ${LANGUAGES})
    set(catalogue ${PO_ROOT}/${folder}/${language}.po)
    if(EXISTS ${catalogue})
      execute_process(COMMAND ${MSGMERGE} --quiet --update --backup=none --no-wrap
        --add-location=file ${catalogue} ${template} COMMAND_ERROR_IS_FATAL ANY)
      # The template's date changes with every extraction; keeping it would touch every file.
      file(READ ${catalogue} text)
      string(REGEX REPLACE "\"POT-Creation-Date:[^\n]*\n" "" text "${text}")
      file(WRITE ${catalogue} "${text}")
    else()
      file(MAKE_DIRECTORY ${PO_ROOT}/${folder})
      execute_process(COMMAND ${MSGINIT} --no-translator --no-wrap --locale=${language}.UTF-8
        --input=${template} --output-file=${catalogue} COMMAND_ERROR_IS_FATAL ANY)
    endif()
  endforeach()
endforeach()
