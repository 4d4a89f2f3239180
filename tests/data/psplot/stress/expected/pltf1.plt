%!PS-Adobe-2.0 EPSF-2.0
%%BoundingBox: 0 0 580 829
 /l {lineto} def /m {moveto}                              def 577 14 translate 90 rotate 
  /Helvetica findfont 20 scalefont setfont 370 500     m
 (smax) gsave dup stringwidth pop 313 2 copy gt {exch div dup scale} {pop pop} ifelse show grestore 2 setlinewidth stroke
 .24 .24 scale newpath
   988  818 m 
   799  629 l 
   988  629 l 
   988  818 l 
 closepath gsave   1.0  0.5  0.5 setrgbcolor fill        grestore stroke 
 0.0 setgray
   783  834 m 
   783  645 l 
   972  834 l 
   783  834 l 
 closepath gsave   1.0  0.6  0.6 setrgbcolor fill        grestore stroke 
 0.0 setgray
   988 1055 m 
   799  866 l 
   988  866 l 
   988 1055 l 
 closepath gsave   1.0  0.7  0.7 setrgbcolor fill        grestore stroke 
 0.0 setgray
   783 1070 m 
   783  881 l 
   972 1070 l 
   783 1070 l 
 closepath gsave   1.0  0.7  0.7 setrgbcolor fill        grestore stroke 
 0.0 setgray
  1224  818 m 
  1035  629 l 
  1224  629 l 
  1224  818 l 
 closepath gsave   1.0  0.8  0.8 setrgbcolor fill        grestore stroke 
 0.0 setgray
  1019  834 m 
  1019  645 l 
  1208  834 l 
  1019  834 l 
 closepath gsave   1.0  0.9  0.9 setrgbcolor fill        grestore stroke 
 0.0 setgray
  1224 1055 m 
  1035  866 l 
  1224  866 l 
  1224 1055 l 
 closepath gsave   1.0  1.0  1.0 setrgbcolor fill        grestore stroke 
 0.0 setgray
  1019 1070 m 
  1019  881 l 
  1208 1070 l 
  1019 1070 l 
 closepath gsave   1.0  1.0  1.0 setrgbcolor fill        grestore stroke 
 0.0 setgray
  1460  818 m 
  1271  629 l 
  1460  629 l 
  1460  818 l 
 closepath gsave   0.9  1.0  0.9 setrgbcolor fill        grestore stroke 
 0.0 setgray
  1255  834 m 
  1255  645 l 
  1444  834 l 
  1255  834 l 
 closepath gsave   0.8  1.0  0.8 setrgbcolor fill        grestore stroke 
 0.0 setgray
  1460 1055 m 
  1271  866 l 
  1460  866 l 
  1460 1055 l 
 closepath gsave   0.7  1.0  0.7 setrgbcolor fill        grestore stroke 
 0.0 setgray
  1255 1070 m 
  1255  881 l 
  1444 1070 l 
  1255 1070 l 
 closepath gsave   0.6  1.0  0.6 setrgbcolor fill        grestore stroke 
 0.0 setgray
  1696  818 m 
  1507  629 l 
  1696  629 l 
  1696  818 l 
 closepath gsave   0.4  1.0  0.4 setrgbcolor fill        grestore stroke 
 0.0 setgray
  1492  834 m 
  1492  645 l 
  1681  834 l 
  1492  834 l 
 closepath gsave   0.3  1.0  0.3 setrgbcolor fill        grestore stroke 
 0.0 setgray
  1696 1055 m 
  1507  866 l 
  1696  866 l 
  1696 1055 l 
 closepath gsave   0.1  1.0  0.1 setrgbcolor fill        grestore stroke 
 0.0 setgray
  1492 1070 m 
  1492  881 l 
  1681 1070 l 
  1492 1070 l 
 closepath gsave   0.0  1.0  0.0 setrgbcolor fill        grestore stroke 
 0.0 setgray
  1972 1039 m 
  1972  661 l 
  2161  661 l 
  2161 1039 l 
  1972 1039 l 
 closepath gsave   1.0  0.5  0.5 setrgbcolor fill        grestore stroke 
 0.0 setgray
  /courier findfont 100 scalefont setfont   925  692 m  (    1) show
  /courier findfont 100 scalefont setfont   846  771 m  (    2) show
  /courier findfont 100 scalefont setfont   925  929 m  (    3) show
  /courier findfont 100 scalefont setfont   846 1007 m  (    4) show
  /courier findfont 100 scalefont setfont  1161  692 m  (    5) show
  /courier findfont 100 scalefont setfont  1082  771 m  (    6) show
  /courier findfont 100 scalefont setfont  1161  929 m  (    7) show
  /courier findfont 100 scalefont setfont  1082 1007 m  (    8) show
  /courier findfont 100 scalefont setfont  1397  692 m  (    9) show
  /courier findfont 100 scalefont setfont  1318  771 m  (   10) show
  /courier findfont 100 scalefont setfont  1397  929 m  (   11) show
  /courier findfont 100 scalefont setfont  1318 1007 m  (   12) show
  /courier findfont 100 scalefont setfont  1633  692 m  (   13) show
  /courier findfont 100 scalefont setfont  1555  771 m  (   14) show
  /courier findfont 100 scalefont setfont  1633  929 m  (   15) show
  /courier findfont 100 scalefont setfont  1555 1007 m  (   16) show
  4.2 4.2 scale /Times-Roman findfont 12 scalefont    setfont 690 331 translate
  1. setlinewidth  1.0 0.0 0.0 setrgbcolor 0 0 m                                               12 0 l 12 12 l 0 12 l closepath gsave
 fill grestore 0 setgray stroke 17 0 m (-.11E+03) show 0 15 translate
  1. setlinewidth  1.0 0.2 0.2 setrgbcolor 0 0 m                                               12 0 l 12 12 l 0 12 l closepath gsave
 fill grestore 0 setgray stroke 17 0 m (-.86E+02) show 0 15 translate
  1. setlinewidth  1.0 0.4 0.4 setrgbcolor 0 0 m                                               12 0 l 12 12 l 0 12 l closepath gsave
 fill grestore 0 setgray stroke 17 0 m (-.64E+02) show 0 15 translate
  1. setlinewidth  1.0 0.6 0.6 setrgbcolor 0 0 m                                               12 0 l 12 12 l 0 12 l closepath gsave
 fill grestore 0 setgray stroke 17 0 m (-.43E+02) show 0 15 translate
  1. setlinewidth  1.0 0.8 0.8 setrgbcolor 0 0 m                                               12 0 l 12 12 l 0 12 l closepath gsave
 fill grestore 0 setgray stroke 17 0 m (-.21E+02) show 0 15 translate
  1. setlinewidth  1.0 1.0 1.0 setrgbcolor 0 0 m                                               12 0 l 12 12 l 0 12 l closepath gsave
 fill grestore 0 setgray stroke 17 0 m (0.00E+00) show 0 15 translate
  1. setlinewidth  0.8 1.0 0.8 setrgbcolor 0 0 m                                               12 0 l 12 12 l 0 12 l closepath gsave
 fill grestore 0 setgray stroke 17 0 m (0.21E+02) show 0 15 translate
  1. setlinewidth  0.6 1.0 0.6 setrgbcolor 0 0 m                                               12 0 l 12 12 l 0 12 l closepath gsave
 fill grestore 0 setgray stroke 17 0 m (0.43E+02) show 0 15 translate
  1. setlinewidth  0.4 1.0 0.4 setrgbcolor 0 0 m                                               12 0 l 12 12 l 0 12 l closepath gsave
 fill grestore 0 setgray stroke 17 0 m (0.64E+02) show 0 15 translate
  1. setlinewidth  0.2 1.0 0.2 setrgbcolor 0 0 m                                               12 0 l 12 12 l 0 12 l closepath gsave
 fill grestore 0 setgray stroke 17 0 m (0.86E+02) show 0 15 translate
  1. setlinewidth  0.0 1.0 0.0 setrgbcolor 0 0 m                                               12 0 l 12 12 l 0 12 l closepath gsave
 fill grestore 0 setgray stroke 17 0 m (0.11E+03) show 0 15 translate
  showpage
