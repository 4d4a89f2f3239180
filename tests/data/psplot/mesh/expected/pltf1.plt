%!PS-Adobe-2.0 EPSF-2.0
%%BoundingBox: 0 0 580 829
 /l {lineto} def /m {moveto}                              def 577 14 translate 90 rotate 
  /Helvetica findfont 20 scalefont setfont 370 500     m
 (plate, view 1) gsave dup stringwidth pop 433 2 copy gt {exch div dup scale} {pop pop} ifelse show grestore 2 setlinewidth stroke
 .24 .24 scale newpath
   570  908 m 
   118  455 l 
   570  455 l 
   570  908 l 
 stroke
   118  908 m 
   118  455 l 
   570  908 l 
   118  908 l 
 stroke
   570 1360 m 
   118  908 l 
   570  908 l 
   570 1360 l 
 stroke
   118 1360 m 
   118  908 l 
   570 1360 l 
   118 1360 l 
 stroke
  1023  908 m 
   570  455 l 
  1023  455 l 
  1023  908 l 
 stroke
   570  908 m 
   570  455 l 
  1023  908 l 
   570  908 l 
 stroke
  1023 1360 m 
   570  908 l 
  1023  908 l 
  1023 1360 l 
 stroke
   570 1360 m 
   570  908 l 
  1023 1360 l 
   570 1360 l 
 stroke
  1476  908 m 
  1023  455 l 
  1476  455 l 
  1476  908 l 
 stroke
  1023  908 m 
  1023  455 l 
  1476  908 l 
  1023  908 l 
 stroke
  1476 1360 m 
  1023  908 l 
  1476  908 l 
  1476 1360 l 
 stroke
  1023 1360 m 
  1023  908 l 
  1476 1360 l 
  1023 1360 l 
 stroke
  1929  908 m 
  1476  455 l 
  1929  455 l 
  1929  908 l 
 stroke
  1476  908 m 
  1476  455 l 
  1929  908 l 
  1476  908 l 
 stroke
  1929 1360 m 
  1476  908 l 
  1929  908 l 
  1929 1360 l 
 stroke
  1476 1360 m 
  1476  908 l 
  1929 1360 l 
  1476 1360 l 
 stroke
  2381 1360 m 
  2381  455 l 
  2834  455 l 
  2834 1360 l 
  2381 1360 l 
 stroke
 stroke newpath 
  2381  455 m  1929  455 l 
  2381 1360 m  1929 1360 l 
  1   setlinecap
  20  setlinewidth stroke
 stroke newpath
   118  455 m
   570  455 l 
  1023  455 l 
  1476  455 l 
  1929  455 l 
  2381  455 l 
  2834  455 l 
   118  455 m
   118  908 l 
   118 1360 l 
  closepath 3 setlinewidth
 stroke
  /Helvetica findfont                                  10 .24 div scalefont setfont 
   118  455 m  (  1) show 
   118  908 m  (  2) show 
   118 1360 m  (  3) show 
   570  455 m  (  4) show 
   570  908 m  (  5) show 
   570 1360 m  (  6) show 
  1023  455 m  (  7) show 
  1023  908 m  (  8) show 
  1023 1360 m  (  9) show 
  1476  455 m  ( 10) show 
  1476  908 m  ( 11) show 
  1476 1360 m  ( 12) show 
  1929  455 m  ( 13) show 
  1929  908 m  ( 14) show 
  1929 1360 m  ( 15) show 
  2381  455 m  ( 16) show 
  2834  455 m  ( 17) show 
  2834 1360 m  ( 18) show 
  2381 1360 m  ( 19) show 
  /courier findfont 100 scalefont setfont   419  606 m  (    1) show
  /courier findfont 100 scalefont setfont   269  757 m  (    2) show
  /courier findfont 100 scalefont setfont   419 1059 m  (    3) show
  /courier findfont 100 scalefont setfont   269 1209 m  (    4) show
  /courier findfont 100 scalefont setfont   872  606 m  (    5) show
  /courier findfont 100 scalefont setfont   721  757 m  (    6) show
  /courier findfont 100 scalefont setfont   872 1059 m  (    7) show
  /courier findfont 100 scalefont setfont   721 1209 m  (    8) show
  /courier findfont 100 scalefont setfont  1325  606 m  (    9) show
  /courier findfont 100 scalefont setfont  1174  757 m  (   10) show
  /courier findfont 100 scalefont setfont  1325 1059 m  (   11) show
  /courier findfont 100 scalefont setfont  1174 1209 m  (   12) show
  /courier findfont 100 scalefont setfont  1778  606 m  (   13) show
  /courier findfont 100 scalefont setfont  1627  757 m  (   14) show
  /courier findfont 100 scalefont setfont  1778 1059 m  (   15) show
  /courier findfont 100 scalefont setfont  1627 1209 m  (   16) show
   stroke 4.2 4.2 scale
 showpage 
