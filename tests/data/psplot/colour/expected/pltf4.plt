%!PS-Adobe-2.0 EPSF-2.0
%%BoundingBox: 0 0 580 829
 /l {lineto} def /m {moveto}                              def 577 14 translate 90 rotate 
  /Helvetica findfont 20 scalefont setfont 370 500     m
 (colour error, projected) gsave dup stringwidth pop 313 2 copy gt {exch div dup scale} {pop pop} ifelse show grestore 2 setlinewidth stroke
 .24 .24 scale newpath
   717  697 m 
   556  451 l 
   936  526 l 
   717  697 l 
 closepath gsave   1.0  0.9  1.0 setrgbcolor fill        grestore stroke 
 0.0 setgray
   337  581 m 
   556  451 l 
   717  697 l 
   337  581 l 
 closepath gsave   1.0  0.8  1.0 setrgbcolor fill        grestore stroke 
 0.0 setgray
   497  868 m 
   337  581 l 
   717  697 l 
   497  868 l 
 closepath gsave   1.0  0.7  1.0 setrgbcolor fill        grestore stroke 
 0.0 setgray
   118  711 m 
   337  581 l 
   497  868 l 
   118  711 l 
 closepath gsave   1.0  0.7  1.0 setrgbcolor fill        grestore stroke 
 0.0 setgray
  1096  813 m 
   936  526 l 
  1315  601 l 
  1096  813 l 
 closepath gsave   1.0  0.6  1.0 setrgbcolor fill        grestore stroke 
 0.0 setgray
   717  697 m 
   936  526 l 
  1096  813 l 
   717  697 l 
 closepath gsave   1.0  0.5  1.0 setrgbcolor fill        grestore stroke 
 0.0 setgray
   877 1026 m 
   717  697 l 
  1096  813 l 
   877 1026 l 
 closepath gsave   1.0  0.5  1.0 setrgbcolor fill        grestore stroke 
 0.0 setgray
   497  868 m 
   717  697 l 
   877 1026 l 
   497  868 l 
 closepath gsave   1.0  0.4  1.0 setrgbcolor fill        grestore stroke 
 0.0 setgray
  1476  930 m 
  1315  601 l 
  1695  676 l 
  1476  930 l 
 closepath gsave   1.0  0.3  1.0 setrgbcolor fill        grestore stroke 
 0.0 setgray
  1096  813 m 
  1315  601 l 
  1476  930 l 
  1096  813 l 
 closepath gsave   1.0  0.3  1.0 setrgbcolor fill        grestore stroke 
 0.0 setgray
  1257 1183 m 
  1096  813 l 
  1476  930 l 
  1257 1183 l 
 closepath gsave   1.0  0.2  1.0 setrgbcolor fill        grestore stroke 
 0.0 setgray
   877 1026 m 
  1096  813 l 
  1257 1183 l 
   877 1026 l 
 closepath gsave   1.0  0.2  1.0 setrgbcolor fill        grestore stroke 
 0.0 setgray
  1856 1046 m 
  1695  676 l 
  2075  751 l 
  1856 1046 l 
 closepath gsave   1.0  0.1  1.0 setrgbcolor fill        grestore stroke 
 0.0 setgray
  1476  930 m 
  1695  676 l 
  1856 1046 l 
  1476  930 l 
 closepath gsave   1.0  0.1  1.0 setrgbcolor fill        grestore stroke 
 0.0 setgray
  1636 1340 m 
  1476  930 l 
  1856 1046 l 
  1636 1340 l 
 closepath gsave   1.0  0.0  1.0 setrgbcolor fill        grestore stroke 
 0.0 setgray
  1257 1183 m 
  1476  930 l 
  1636 1340 l 
  1257 1183 l 
 closepath gsave   1.0  0.0  1.0 setrgbcolor fill        grestore stroke 
 0.0 setgray
  2016 1251 m 
  2454  826 l 
  2834  901 l 
  2396 1367 l 
  2016 1251 l 
 closepath gsave   1.0  0.9  1.0 setrgbcolor fill        grestore stroke 
 0.0 setgray
  /Helvetica findfont                                  10 .24 div scalefont setfont 
   556  451 m  (  1) show 
   337  581 m  (  2) show 
   118  711 m  (  3) show 
   936  526 m  (  4) show 
   717  697 m  (  5) show 
   497  868 m  (  6) show 
  1315  601 m  (  7) show 
  1096  813 m  (  8) show 
   877 1026 m  (  9) show 
  1695  676 m  ( 10) show 
  1476  930 m  ( 11) show 
  1257 1183 m  ( 12) show 
  2075  751 m  ( 13) show 
  1856 1046 m  ( 14) show 
  1636 1340 m  ( 15) show 
  2454  826 m  ( 16) show 
  2834  901 m  ( 17) show 
  2396 1367 m  ( 18) show 
  2016 1251 m  ( 19) show 
  4.2 4.2 scale /Times-Roman findfont 12 scalefont    setfont 690 331 translate
  1. setlinewidth  1.000 1.000 1.000 setrgbcolor 0 0 m                                               12 0 l 12 12 l 0 12 l closepath gsave
 fill grestore 0 setgray stroke 17 0 m (  0.00%) show 0 15 translate
  1. setlinewidth  1.000 0.800 1.000 setrgbcolor 0 0 m                                               12 0 l 12 12 l 0 12 l closepath gsave
 fill grestore 0 setgray stroke 17 0 m ( 13.80%) show 0 15 translate
  1. setlinewidth  1.000 0.676 1.000 setrgbcolor 0 0 m                                               12 0 l 12 12 l 0 12 l closepath gsave
 fill grestore 0 setgray stroke 17 0 m ( 27.60%) show 0 15 translate
  1. setlinewidth  1.000 0.569 1.000 setrgbcolor 0 0 m                                               12 0 l 12 12 l 0 12 l closepath gsave
 fill grestore 0 setgray stroke 17 0 m ( 41.40%) show 0 15 translate
  1. setlinewidth  1.000 0.473 1.000 setrgbcolor 0 0 m                                               12 0 l 12 12 l 0 12 l closepath gsave
 fill grestore 0 setgray stroke 17 0 m ( 55.20%) show 0 15 translate
  1. setlinewidth  1.000 0.384 1.000 setrgbcolor 0 0 m                                               12 0 l 12 12 l 0 12 l closepath gsave
 fill grestore 0 setgray stroke 17 0 m ( 69.00%) show 0 15 translate
  1. setlinewidth  1.000 0.301 1.000 setrgbcolor 0 0 m                                               12 0 l 12 12 l 0 12 l closepath gsave
 fill grestore 0 setgray stroke 17 0 m ( 82.80%) show 0 15 translate
  1. setlinewidth  1.000 0.221 1.000 setrgbcolor 0 0 m                                               12 0 l 12 12 l 0 12 l closepath gsave
 fill grestore 0 setgray stroke 17 0 m ( 96.60%) show 0 15 translate
  1. setlinewidth  1.000 0.145 1.000 setrgbcolor 0 0 m                                               12 0 l 12 12 l 0 12 l closepath gsave
 fill grestore 0 setgray stroke 17 0 m (110.40%) show 0 15 translate
  1. setlinewidth  1.000 0.071 1.000 setrgbcolor 0 0 m                                               12 0 l 12 12 l 0 12 l closepath gsave
 fill grestore 0 setgray stroke 17 0 m (124.20%) show 0 15 translate
  1. setlinewidth  1.000 0.000 1.000 setrgbcolor 0 0 m                                               12 0 l 12 12 l 0 12 l closepath gsave
 fill grestore 0 setgray stroke 17 0 m (138.00%) show 0 15 translate
  showpage
