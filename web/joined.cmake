# SPDX-FileCopyrightText: 2026 The Mindwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes OUTPUT as the files of PARTS one after the other: cmake -DPARTS=a;b -DOUTPUT=c -P joined.cmake
file(WRITE ${OUTPUT} "")
foreach(part IN LISTS PARTS)
  file(READ ${part} text)
  file(APPEND ${OUTPUT} "${text}\n")
endforeach()
