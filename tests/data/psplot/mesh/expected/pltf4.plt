%!PS-Adobe-2.0 EPSF-2.0
%%BoundingBox: 0 0 580 829
 /l {lineto} def /m {moveto}                              def 577 14 translate 90 rotate 
  /Helvetica findfont 20 scalefont setfont 370 500     m
 (plate \(projected\)) gsave dup stringwidth pop 433 2 copy gt {exch div dup scale} {pop pop} ifelse show grestore 2 setlinewidth stroke
 .24 .24 scale newpath
   797  594 m 
   797  213 l 
  1136  382 l 
   797  594 l 
 stroke
   457  382 m 
   797  213 l 
   797  594 l 
   457  382 l 
 stroke
   457  805 m 
   457  382 l 
   797  594 l 
   457  805 l 
 stroke
   118  552 m 
   457  382 l 
   457  805 l 
   118  552 l 
 stroke
  1136  805 m 
  1136  382 l 
  1476  552 l 
  1136  805 l 
 stroke
   797  594 m 
  1136  382 l 
  1136  805 l 
   797  594 l 
 stroke
   797 1058 m 
   797  594 l 
  1136  805 l 
   797 1058 l 
 stroke
   457  805 m 
   797  594 l 
   797 1058 l 
   457  805 l 
 stroke
  1476 1017 m 
  1476  552 l 
  1815  722 l 
  1476 1017 l 
 stroke
  1136  805 m 
  1476  552 l 
  1476 1017 l 
  1136  805 l 
 stroke
  1136 1311 m 
  1136  805 l 
  1476 1017 l 
  1136 1311 l 
 stroke
   797 1058 m 
  1136  805 l 
  1136 1311 l 
   797 1058 l 
 stroke
  1815 1228 m 
  1815  722 l 
  2155  892 l 
  1815 1228 l 
 stroke
  1476 1017 m 
  1815  722 l 
  1815 1228 l 
  1476 1017 l 
 stroke
  1476 1564 m 
  1476 1017 l 
  1815 1228 l 
  1476 1564 l 
 stroke
  1136 1311 m 
  1476 1017 l 
  1476 1564 l 
  1136 1311 l 
 stroke
  1815 1567 m 
  2495 1062 l 
  2834 1231 l 
  2155 1779 l 
  1815 1567 l 
 stroke
 stroke newpath 
  2495 1062 m  2155  892 l 
  1815 1567 m  1476 1564 l 
  1   setlinecap
  20  setlinewidth stroke
 stroke newpath
   797  213 m
  1136  382 l 
  1476  552 l 
  1815  722 l 
  2155  892 l 
  2495 1062 l 
  2834 1231 l 
   797  213 m
   457  382 l 
   118  552 l 
  closepath 3 setlinewidth
 stroke
  /Helvetica findfont                                  10 .24 div scalefont setfont 
   797  213 m  (  1) show 
   457  382 m  (  2) show 
   118  552 m  (  3) show 
  1136  382 m  (  4) show 
   797  594 m  (  5) show 
   457  805 m  (  6) show 
  1476  552 m  (  7) show 
  1136  805 m  (  8) show 
   797 1058 m  (  9) show 
  1815  722 m  ( 10) show 
  1476 1017 m  ( 11) show 
  1136 1311 m  ( 12) show 
  2155  892 m  ( 13) show 
  1815 1228 m  ( 14) show 
  1476 1564 m  ( 15) show 
  2495 1062 m  ( 16) show 
  2834 1231 m  ( 17) show 
  2155 1779 m  ( 18) show 
  1815 1567 m  ( 19) show 
  /courier findfont 100 scalefont setfont   910  396 m  (    1) show
  /courier findfont 100 scalefont setfont   684  396 m  (    2) show
  /courier findfont 100 scalefont setfont   570  594 m  (    3) show
  /courier findfont 100 scalefont setfont   344  580 m  (    4) show
  /courier findfont 100 scalefont setfont  1250  580 m  (    5) show
  /courier findfont 100 scalefont setfont  1023  594 m  (    6) show
  /courier findfont 100 scalefont setfont   910  819 m  (    7) show
  /courier findfont 100 scalefont setfont   684  819 m  (    8) show
  /courier findfont 100 scalefont setfont  1589  764 m  (    9) show
  /courier findfont 100 scalefont setfont  1363  791 m  (   10) show
  /courier findfont 100 scalefont setfont  1250 1044 m  (   11) show
  /courier findfont 100 scalefont setfont  1023 1058 m  (   12) show
  /courier findfont 100 scalefont setfont  1929  947 m  (   13) show
  /courier findfont 100 scalefont setfont  1702  989 m  (   14) show
  /courier findfont 100 scalefont setfont  1589 1269 m  (   15) show
  /courier findfont 100 scalefont setfont  1363 1297 m  (   16) show
   stroke 4.2 4.2 scale
 showpage 
