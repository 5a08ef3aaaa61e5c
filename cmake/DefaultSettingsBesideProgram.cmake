# Run at every build (cmake -DFROM=... -DTO=... -P): puts the default settings.ini beside the
# program in the build folder when none is there, so that a copy started from its build folder
# reads its settings from the first start on. A settings.ini already there (one the program wrote
# after a calibration, or one put there by hand) is left as it is.
if(NOT EXISTS "${TO}")
    file(COPY_FILE "${FROM}" "${TO}")
endif()
